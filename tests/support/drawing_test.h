/*
 * Draws a small scene offscreen and compares chosen pixels with the expected colours. SetUp opens
 * the context, installs the device that DrawsInMemory chooses, and only then sizes the screen and
 * builds the camera. ExpectPixels captures one frame and looks up every point in it through that
 * camera.
 */
#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/soft/soft_device.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "support/offscreen_drawing.h"

namespace engine {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

/// A black view of 4 by 4 units round the origin, drawn without a display.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        _context.Open();
        // A failed ASSERT in Open leaves only Open, so the setup has to stop here by itself.
        if (HasFatalFailure()) return;
        UseDevice(DrawsInMemory());
        // 400 pixels for 4 units make 100 pixels a unit. The camera's size of 2 is half the height
        // of the view.
        Screen::Resize(400, 400);
        camera = Build("{name: Camera, tag: MainCamera, components: {Camera: {size: 2}}}")->GetComponent<Camera>();
    }

    void TearDown() override {
        // The device goes before the context closes, because OpenGL calls need a current context.
        Graphics::InstallDevice({});
        _context.Close();
    }

    /// The OpenGL device, unless a test says otherwise.
    virtual bool DrawsInMemory() const { return false; }

    static void UseDevice(bool inMemory) {
        if (inMemory) {
            Graphics::InstallDevice([] { return MakeSoftDevice({}); });
        } else {
            Graphics::InstallDevice(MakeGlesDevice);
        }
    }

    static Ref<Sprite> Show(const TexturePtr& texture) {
        const Ref<Sprite> sprite = Make<Sprite>();
        sprite->picture = Picture::FromTexture(texture);
        return sprite;
    }

    void ExpectPixels(std::initializer_list<std::pair<Vec2, Pixel>> expected) {
        const TexturePtr shot = Graphics::CaptureFrame().texture;
        for (const auto& [world, wanted] : expected) {
            const Vec2 screen = camera->WorldToScreenPoint(world);
            const Pixel seen = Pixel::From(shot->GetPixel(screen.x, screen.y));
            // The three differences are added up: 2 in each channel passes, 7 in a single one
            // fails. Alpha is not compared.
            EXPECT_LE(std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b), 6)
                << fmt::format("({}, {}) is {} {} {}", world.x, world.y, seen.r, seen.g, seen.b);
        }
    }

    Ref<Camera> camera;

private:
    OffscreenContext _context;
};

/// The same, once with each device (instantiated in drawing_test.cpp).
class EachDeviceTest : public DrawingTest, public testing::WithParamInterface<bool> {
protected:
    // True picks the software device, false OpenGL. GoogleTest sets the parameter before it builds
    // the fixture, so SetUp can already read it.
    bool DrawsInMemory() const override { return GetParam(); }
};

}  // namespace engine
