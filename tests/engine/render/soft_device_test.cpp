#include <sched.h>

#include <mutex>

#include "engine/render/atlas.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scenes.h"
#include "support/drawing_test.h"

using namespace engine;

namespace {

/// Smooth ramps, hard squares and a round, soft-edged hole, so that filtering, mipmaps and blending all show.
TexturePtr Pattern(int width, int height, int seed) {
    const TexturePtr page = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float hole = glm::length(Vec2(x - width / 3, y - height / 2)) / (0.3f * std::min(width, height));
            page->EditPixels()[y * width + x] = {
                static_cast<std::uint8_t>((x * 255 / width + seed * 70) % 256),
                static_cast<std::uint8_t>(y * 255 / height),
                static_cast<std::uint8_t>(((x / 8 + y / 8 + seed) % 3) * 120),
                static_cast<std::uint8_t>(std::clamp(hole * 2 - 1, 0.0f, 1.0f) * 255),
            };
        }
    }
    return page;
}

/// Largest difference of any channel of any pixel.
int LargestDifference(const Texture& a, const Texture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i];
        const Pixel q = b.Pixels()[i];
        largest =
            std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return largest;
}

class SoftDeviceTest : public DrawingTest {
protected:
    /// A busy scene: a solid backdrop, a room and cats of the game's own pages, made pages of several sizes (one
    /// that cannot be halved), drawn larger, smaller (with mipmaps), rotated, tinted and added, a gradient, a mask
    /// with soft edges, and text.
    void BuildBusyScene() {
        Screen::Resize(480, 270);
        const Ref<SceneObject> scene = Build(R"(
name: Scene
children:
  - {name: Sky, components: {Sprite: {size: [8, 2], gradient: ["#8fb4fa", "#cdeeff", "#fff4e2"], order: -9}}}
  - {name: Veil, position: [1, -1], components: {Sprite: {color: "#5b3a4a80", size: [3, 1], order: 30}}}
  - {name: Glow, position: [-1, -0.5], components: {Sprite: {color: "#40ff40", size: 1, blend: Additive, order: 31}}}
  - name: Masked
    position: [2, 0.5]
    components: {SortingGroup: {order: 32}, Sprite: {color: "#f08", size: 1.5, maskInteraction: VisibleInsideMask}}
    children: [{name: Mask, rotation: 20, components: {SpriteMask: {size: 1}}}]
  - scale: 0.01
    components: {Canvas: {mode: World, order: 33}}
    children: [{position: [-150, 150], components: {Text: {text: Velvetpaw, fontSize: 40, color: "#204080"}}}]
)");
        const TexturePtr backdrop = Texture::Create(64, 32);
        for (int i = 0; i < 64 * 32; ++i) {
            backdrop->EditPixels()[i] = {static_cast<std::uint8_t>(i % 64 * 4), 90, 160, 255};
        }
        const Ref<Sprite> back = Show(backdrop);
        back->Object()->SetLocalScale(12);
        back->sortingOrder = -10;

        const struct {
            Vec2 size;
            Vec2 position;
            float scale;
            float rotation;
        } made[] = {
            {{256, 256}, {-2.5f, 0.6f}, 1.1f, 0},  // larger than it is
            {{200, 300}, {-1.2f, 0.4f}, 0.5f, 35},
            {{253, 253}, {0.3f, 0.2f}, 0.15f, 0},  // small, with mipmaps of odd sides
            {{128, 64}, {1.2f, -0.6f}, 0.9f, -70},
            {{512, 512}, {2.6f, -0.7f}, 0.08f, 10},
            {{256, 256}, {0.6f, -0.9f}, 0.3f, 0},
        };
        int order = 0;
        const auto place = [&](const Ref<Sprite>& sprite, Vec2 position, float scale, float rotation) {
            sprite->Object()->SetPosition(position);
            sprite->Object()->SetLocalScale(scale);
            sprite->Object()->SetLocalRotation(rotation);
            sprite->sortingOrder = ++order;
        };
        for (const auto& [size, position, scale, rotation] : made) {
            const Ref<Sprite> sprite = Show(Pattern(size.x, size.y, order));
            place(sprite, position, scale, rotation);
            if (order == 2) sprite->color = {1, 0.8f, 0.6f, 0.7f};
        }

        const std::vector<Picture> rooms = Atlas::Pictures("house");
        const std::vector<Picture> cats = Atlas::Pictures("cats/cat");
        ASSERT_GE(rooms.size(), 1);
        ASSERT_GE(cats.size(), 3);
        const Ref<Sprite> room = Make<Sprite>();
        room->picture = rooms[0];
        place(room, {-0.2f, 0.3f}, 0.3f, 0);
        for (int i = 0; i < 3; ++i) {
            const Ref<Sprite> cat = Make<Sprite>();
            cat->picture = cats[i * cats.size() / 3];
            place(cat, {-2 + 1.4f * i, -1.2f}, 0.2f + 0.25f * i, i * 25.0f);
        }
        scene->Find("Masked/Mask")->GetComponent<SpriteMask>()->picture = Picture::FromTexture(Pattern(100, 100, 5));
    }
};

/// A small screen, and the two that the game is played at most.
constexpr glm::ivec2 SCREENS[] = {{480, 270}, {1280, 720}, {1920, 1080}};

TEST_F(SoftDeviceTest, DrawingInMemoryShowsWhatTheOpenGlDeviceShowsAndShadesAsMuch) {
    BuildBusyScene();
    for (const glm::ivec2& screen : SCREENS) {
        SCOPED_TRACE(fmt::format("at {} x {}", screen.x, screen.y));
        Screen::Resize(screen.x, screen.y);
        UseDevice(false);
        Graphics::DrawFrame();
        const TexturePtr byOpenGl = Graphics::CaptureFrame().texture;
        const std::int64_t shadedByOpenGl = Graphics::CountShadedFragments();
        UseDevice(true);
        Graphics::DrawFrame();
        const TexturePtr inMemory = Graphics::CaptureFrame().texture;
        const std::int64_t shadedInMemory = Graphics::CountShadedFragments();

        ASSERT_EQ(inMemory->Size(), Vec2(screen));
        ASSERT_EQ(inMemory->Size(), byOpenGl->Size());
        EXPECT_LE(LargestDifference(*inMemory, *byOpenGl), 2);
        EXPECT_EQ(shadedInMemory, shadedByOpenGl);
    }
    EXPECT_EQ(TakeErrors().size(), 0);
}

// Solid pictures drawn first, in front of what they hide, leave the picture that drawing every shape in its order
// leaves, pixel for pixel, and shade less. But at 1920 x 1080, drawn in memory, five pixels are 1 off: there a
// picture's runs of tiles are cut otherwise when its solid ones go first, and a run's own planes step its texture
// coordinate with other roundings.
TEST_F(SoftDeviceTest, DrawingSolidPicturesFirstShowsWhatDrawingInOrderShows) {
    BuildBusyScene();
    for (const glm::ivec2& screen : SCREENS) {
        SCOPED_TRACE(fmt::format("at {} x {}", screen.x, screen.y));
        Screen::Resize(screen.x, screen.y);
        const auto passes = [&](bool solidFirst) {
            RenderPass pass =
                DrawOrder(Scenes::Top(), solidFirst).CameraPass(*camera, camera->WorldRect(), camera->PixelRect());
            if (pass.clear) pass.clear->a = 1;
            return std::vector<RenderPass>{pass};
        };
        const std::vector<RenderPass> solidFirst = passes(true), inOrder = passes(false);
        ASSERT_TRUE(std::ranges::any_of(solidFirst[0].batches, &Batch::first));
        ASSERT_TRUE(std::ranges::none_of(inOrder[0].batches, &Batch::first));
        ASSERT_EQ(solidFirst[0].viewport.Size(), Vec2(screen));

        for (const bool inMemory : {false, true}) {
            const std::unique_ptr<RenderDevice> device = inMemory ? MakeSoftDevice({}) : MakeGlesDevice();
            EXPECT_LE(LargestDifference(*device->DrawToTexture(solidFirst, screen.x, screen.y),
                                        *device->DrawToTexture(inOrder, screen.x, screen.y)),
                      inMemory && screen.x == 1920 ? 1 : 0)
                << (inMemory ? "in memory" : "with OpenGL");
            EXPECT_LT(device->CountShaded(solidFirst, screen.x, screen.y),
                      device->CountShaded(inOrder, screen.x, screen.y));
        }
    }
    EXPECT_EQ(TakeErrors().size(), 0);
}

// However many threads share the rows, each pixel is drawn alike. Here one core takes every band, and then all of
// them do, in bands of other heights.
TEST_F(SoftDeviceTest, APictureDoesNotDependOnTheThreadsThatDrawIt) {
    BuildBusyScene();
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all)) {
            CPU_SET(core, &one);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    UseDevice(true);
    const TexturePtr onOneCore = Graphics::CaptureFrame().texture;
    const std::int64_t shadedOnOneCore = Graphics::CountShadedFragments();
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    UseDevice(true);
    EXPECT_EQ(LargestDifference(*Graphics::CaptureFrame().texture, *onOneCore), 0);
    EXPECT_EQ(Graphics::CountShadedFragments(), shadedOnOneCore);
}

// The window is given each frame whole, premultiplied, at the size of the screen.
TEST_F(SoftDeviceTest, EachFrameIsHandedToTheWindow) {
    BuildBusyScene();
    std::vector<Pixel> shown;
    glm::ivec2 size{};
    Graphics::InstallDevice([&] {
        return MakeSoftDevice([&](const soft::Target& frame) {
            shown = frame.color;
            size = {frame.width, frame.height};
        });
    });
    Graphics::DrawFrame();
    EXPECT_EQ(size, glm::ivec2(Screen::Size()));
    const TexturePtr captured = Graphics::CaptureFrame().texture;
    ASSERT_EQ(shown.size(), captured->Pixels().size());
    EXPECT_TRUE(std::ranges::equal(shown, captured->Pixels()));  // every pixel is opaque
}

// The threads that drew a frame copy it into the window side by side, each row once, and only while it can take it.
TEST_F(SoftDeviceTest, AFrameIsCopiedIntoTheWindowInSharesOfItsRows) {
    BuildBusyScene();
    std::mutex mutex;
    std::vector<int> copies;
    std::vector<Pixel> shown;
    int ends = 0;
    bool isReady = true;
    Graphics::InstallDevice([&] {
        return MakeSoftDeviceFor({
            .begin =
                [&](const soft::Target& frame) {
                    copies.assign(frame.height, 0);
                    shown.assign(frame.color.size(), {});
                    return isReady;
                },
            .copyRows =
                [&](const soft::Target& frame, int first, int end) {
                    const std::scoped_lock lock(mutex);
                    for (int y = first; y < end; ++y) ++copies.at(y);
                    std::copy(frame.color.begin() + first * frame.width, frame.color.begin() + end * frame.width,
                              shown.begin() + first * frame.width);
                },
            .end = [&] { ++ends; },
        });
    });
    Graphics::DrawFrame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(copies, std::vector<int>(Screen::Height(), 1));
    EXPECT_TRUE(std::ranges::equal(shown, Graphics::CaptureFrame().texture->Pixels()));

    isReady = false;
    Graphics::DrawFrame();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(copies, std::vector<int>(Screen::Height(), 0));
}

// The window's frames are drawn by as few threads as draw them well within a frame's time.
TEST(SoftDrawingThreadsTest, AreAddedWhileFramesAreSlowAndDroppedWhileTheyAreQuick) {
    const struct {
        int threads;
        double milliseconds;
        int next;
    } cases[] = {
        {2, 10.5, 3}, {3, 10.5, 4}, {4, 14.0, 4},  // slow: one more, up to the most
        {2, 9.9, 2},  {3, 9.9, 3},                 // within 10 ms: as many
        {4, 6.7, 3},  {3, 5.9, 2},  {3, 6.1, 3},   // quick enough without one: one fewer, down to the least
        {2, 1.0, 2},                               // the least
    };
    for (const auto& [threads, milliseconds, next] : cases) {
        EXPECT_EQ(soft::DrawingThreads(threads, 2, 4, milliseconds), next)
            << threads << " in " << milliseconds << " ms";
    }
    EXPECT_EQ(soft::DrawingThreads(1, 1, 1, 30.0), 1);  // one core
}

const Shader LEFT_OF_EDGE("TestLeftOfEdge", R"(
    vec4 Shade(vec4 color) { return color * step(vWorld.x, 0.0); })");

// Until a shader has a drawing in code, its pictures are drawn plainly, and it is reported once, not every frame.
TEST_F(SoftDeviceTest, AShaderThatCannotBeDrawnInMemoryIsReportedOnceAndDrawnPlainly) {
    UseDevice(true);
    Build(R"({name: A, components: {Sprite: {size: [4, 1], material: {shader: TestLeftOfEdge}}}})");
    ExpectPixels({{{-1, 0}, WHITE}, {{1, 0}, WHITE}});
    ExpectPixels({{{-1, 0}, WHITE}, {{1, 0}, WHITE}});
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
