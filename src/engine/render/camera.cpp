/*
 * Keeps a list of the enabled cameras for each run and maps points between the screen, the
 * viewport and the world. OnEnable and OnDisable maintain the list, which Main searches and All
 * sorts. The conversions map between two of PixelRect, WorldRect and WHOLE, worked out afresh at
 * each call, so they follow the screen's size and the object's position at once.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : PerRun<EnabledCameras>().list) {
        if (camera->Object()->Tag() == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, as Main relies on the order of enabling. Cameras of equal depth keep that
    // order too.
    std::vector<Ref<Camera>> cameras = PerRun<EnabledCameras>().list;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("size", orthographicSize)("depth", depth)("clear", clear)("background", backgroundColor);
    fields("cullingMask", cullingMask)("viewport", viewport);
}

void Camera::OnEnable() { PerRun<EnabledCameras>().list.push_back(this); }

void Camera::OnDisable() { std::erase(PerRun<EnabledCameras>().list, Ref<Camera>(this)); }

Rect Camera::PixelRect() const {
    // A viewport from 0.5 to 1.5 across is cut to the right half: pixels 640 to 1280 on a screen
    // 1280 wide.
    const Rect onScreen = Intersection(viewport, WHOLE);
    return {onScreen.min * Screen::Size(), onScreen.max * Screen::Size()};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return HasArea(pixels) ? pixels.Width() / pixels.Height() : 1;
}

Rect Camera::WorldRect() const {
    // With the default size of 3.6 and an aspect of 16:9, this is 12.8 by 7.2 units.
    return Rect::FromCenter(Object()->Position(), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return MapPoint(screen, PixelRect(), WorldRect()); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return MapPoint(world, WorldRect(), PixelRect()); }

Vec2 Camera::ViewportToWorldPoint(Vec2 viewportPoint) const { return MapPoint(viewportPoint, WHOLE, WorldRect()); }

Vec2 Camera::WorldToViewportPoint(Vec2 world) const { return MapPoint(world, WorldRect(), WHOLE); }

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const { return MapPoint(screen, PixelRect(), WHOLE); }

TexturePtr Camera::RenderToTexture(int width, int height) const {
    // The cast keeps the division from dropping its fraction: 300 by 200 gives 1.5, not 1.
    const Vec2 size = Vec2(static_cast<float>(width) / height, 1) * (2 * orthographicSize);
    return RenderToTexture(width, height, Rect::FromCenter(Object()->Position(), size));
}

TexturePtr Camera::RenderToTexture(int width, int height, const Rect& worldRect) const {
    const TexturePtr texture = Graphics::CaptureView(*this, worldRect, width, height);
    return texture ? texture : Texture::Create(width, height, Pixel::From(backgroundColor));
}

}  // namespace engine
