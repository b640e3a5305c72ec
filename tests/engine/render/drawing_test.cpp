/*
 * Draws small scenes and compares the colours found at points of the world with those worked out
 * by hand. Tests taking a parameter run once on each of the two drawing devices, while the shader
 * test runs apart from them. A picture of 100 pixels is one unit wide at scale 1, which is where
 * the sampled points come from. Tests of reading ahead place a sprite at x = 5, out of sight, draw
 * a frame, and then move it into view. Where a page comes from a file, the count from TakeErrors
 * tells whether reading it failed.
 */
#include "support/drawing_test.h"

#include <fstream>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

// The parameter true stands for drawing in memory and false for OpenGL, and the name given here
// ends each test's name.
INSTANTIATE_TEST_SUITE_P(, EachDeviceTest, testing::Bool(), [](const testing::TestParamInfo<bool>& device) {
    return device.param ? "InMemory" : "OpenGl";
});

// A shader made at namespace scope exists before the tests run, so a scene can ask for it by name.
// The step gives 0 left of _Edge and 1 from there on, so the colour either vanishes or stays
// whole.
const Shader RIGHT_OF_EDGE("TestRightOfEdge", R"(
    uniform float _Edge;
    vec4 Shade(vec4 color) { return color * step(_Edge, vWorld.x); })");

/// A red page of 200 by 300 whose lowest hundred lines are columns of white and black, one pixel wide.
TexturePtr WriteStripedPage(const std::filesystem::path& file) {
    const TexturePtr page = Texture::Create(200, 300, RED);
    // Pixels are counted from the lowest row, so the first 200 * 100 of them are the lowest
    // hundred lines. The width is even, so i % 2 is also the parity of the column and the stripes
    // stand upright.
    for (int i = 0; i < 200 * 100; ++i) page->EditPixels()[i] = i % 2 == 0 ? WHITE : BLACK;
    EXPECT_TRUE(page->WritePng(file));
    return page;
}

// At (-1, 0) Low and High overlap, and Low wins by its lower y. Front, of order 2, covers the
// whole group of order 1, although Top has order 99 inside it: that number counts only against
// Under.
TEST_P(EachDeviceTest, SortsByOrderThenLowerYAndGroupsSortAsOne) {
    Build(R"(
name: Scene
children:
  - {name: Low, position: [-1, -0.1], components: {Sprite: {color: "#f00", size: 1}}}
  - {name: High, position: [-1, 0.1], components: {Sprite: {color: "#0f0", size: 1}}}
  - {name: Front, position: [1, 0.1], components: {Sprite: {color: "#00f", size: 0.5, order: 2}}}
  - name: Group
    position: [1, 0]
    components: {SortingGroup: {order: 1}}
    children:
      - {name: Top, components: {Sprite: {color: "#f00", size: 1, order: 99}}}
      - {name: Under, components: {Sprite: {color: "#0f0", size: 1.5}}}
)");
    ExpectPixels({{{-1, 0}, RED}, {{-1, 0.5f}, GREEN}, {{1, 0}, BLUE}, {{1.4f, 0}, RED}, {{1.6f, 0}, GREEN}});
}

// The alpha 0x80 is 128 of 255, so blue gives 128 and the red beneath keeps 127. Additive green
// leaves the red whole, which makes yellow.
TEST_P(EachDeviceTest, BlendsNormallyAndAdditively) {
    Build(R"(
name: Scene
components: {Sprite: {color: "#f00", size: 4}}
children:
  - {name: Half, position: [-1, 0], components: {Sprite: {color: "#0000ff80", size: 1}}}
  - {name: Light, position: [1, 0], components: {Sprite: {color: "#0f0", size: 1, blend: Additive}}}
)");
    ExpectPixels({{{-1, 0}, {127, 0, 128}}, {{1, 0}, {255, 255, 0}}});
}

// Each mask covers one unit round x = -1 or x = 1. The green strip reaches only 0.2 up and down,
// so the points at y = 0.4 show the first group alone. Green at (-1, 0) proves that the first mask
// does not cut the second group, and black at (1, 0.4) that the second mask does not let the first
// one through.
TEST_P(EachDeviceTest, AMaskActsOnlyInItsGroupAndLeavesNothingBehind) {
    Build(R"(
name: Scene
children:
  - name: First
    components: {SortingGroup: {}, Sprite: {color: "#f00", size: 4, maskInteraction: VisibleInsideMask}}
    children: [{name: Mask, position: [-1, 0], components: {SpriteMask: {size: 1}}}]
  - name: Second
    components: {SortingGroup: {order: 1}, Sprite: {color: "#0f0", size: [4, 0.4], maskInteraction: VisibleOutsideMask}}
    children: [{name: Mask, position: [1, 0], components: {SpriteMask: {size: 1}}}]
)");
    ExpectPixels({{{-1, 0.4f}, RED}, {{0, 0.4f}, BLACK}, {{1, 0.4f}, BLACK}, {{-1, 0}, GREEN}, {{1, 0}, BLACK}});
}

// Pages of other sizes may be bound in another order than the batch's.
TEST_P(EachDeviceTest, PagesShareCallsWithoutChangingWhatIsInFront) {
    std::vector<TexturePtr> pages;
    for (int i = 0; i < 8; ++i) {
        pages.push_back(i % 2 == 0 ? Texture::Create(10, 10, RED) : Texture::Create(16, 16, GREEN));
        Show(pages.back())->Object()->SetPosition({i * 0.5f - 1.75f, 0});
    }
    EXPECT_EQ(Graphics::CaptureFrame().drawCalls, 2);

    // This red page lands on the green one of i = 5, at 5 * 0.5 - 1.75 = 0.75, and has to cover
    // it. Joining it to the earlier call that draws the same page must not put it behind.
    Show(pages[0])->Object()->SetPosition({0.75f, 0});
    ExpectPixels({{{0.75f, 0}, RED}, {{-0.75f, 0}, RED}, {{-0.25f, 0}, GREEN}, {{1.75f, 0}, GREEN}});
}

// Solid pictures share a call across what lies between them, and each still shows where it lies.
TEST_P(EachDeviceTest, SolidPicturesShareACallAndKeepTheirOrder) {
    const TexturePtr red = Texture::Create(16, 16, RED);
    const Ref<Sprite> back = Show(red);
    back->Object()->SetPosition({-0.5f, 0});
    Build(R"({name: Between, components: {Sprite: {color: "#0000ff80", size: 1, order: 1}}})");
    const Ref<Sprite> front = Show(red);
    front->sortingOrder = 2;
    front->Object()->SetPosition({0.5f, 0});
    // A page of 16 pixels is 0.16 units wide, and this scale makes it one unit. The two red
    // squares then meet at x = 0, and the blue one covers the inner half of each.
    for (const Ref<Sprite>& sprite : {back, front}) sprite->Object()->SetLocalScale(100.0f / 16);

    EXPECT_EQ(Graphics::CaptureFrame().drawCalls, 2);
    ExpectPixels({{{-0.75f, 0}, RED}, {{-0.25f, 0}, {127, 0, 128}}, {{0.25f, 0}, RED}, {{0.75f, 0}, RED}});
}

TEST_P(EachDeviceTest, ALargePictureKeepsItsHolesAndShowsAppliedChanges) {
    Build(R"({name: Back, components: {Sprite: {color: "#00f", size: 4, order: -1}}})");
    const TexturePtr texture = Texture::Create(400, 400, RED);
    Show(texture);
    // The picture is drawn while it is still solid, so the change below has to replace what was
    // already worked out and copied for it.
    ExpectPixels({{{0, -1.5f}, RED}});

    // The lowest 110 of 400 rows become clear. The picture spans y from -2 to 2, so the hole ends
    // at -2 + 1.10 = -0.9, between the two points sampled at -0.93 and -0.87.
    std::ranges::fill(texture->EditPixels().first(400 * 110), Pixel{});
    texture->Apply();
    ExpectPixels({{{0, -1.5f}, BLUE}, {{0, -0.93f}, BLUE}, {{0, -0.87f}, RED}, {{1.9f, 1.9f}, RED}});
}

// Also where the mipmaps leave out a line of an odd side.
TEST_P(EachDeviceTest, ShrunkPicturesAreSmooth) {
    for (const int side : {256, 253}) {
        const TexturePtr stripes = Texture::Create(side, side, BLACK);
        for (int y = 0; y < side; ++y) {
            // One column in four is white, so the mean is 255 / 4, rounded to 64. Without
            // smoothing, neighbouring points would fall on white or on black instead of all being
            // grey.
            for (int x = 0; x < side; x += 4) stripes->EditPixels()[y * side + x] = WHITE;
        }
        const Ref<Sprite> sprite = Show(stripes);
        sprite->Object()->SetLocalScale(0.2f);
        sprite->Object()->SetPosition({side % 2 == 0 ? -1.0f : 1.0f, 0});
    }
    const Pixel grey{64, 64, 64};
    ExpectPixels({{{-1, 0}, grey}, {{-0.99f, 0}, grey}, {{-0.98f, 0}, grey}, {{1, 0}, grey}, {{1.01f, 0}, grey}});
}

TEST_P(EachDeviceTest, APageThatWasOnlyDrawnSmallIsSharpWhenItGrows) {
    const TemporaryFolder folder;
    const TexturePtr drawn = WriteStripedPage(folder / "page.png");
    const Ref<Sprite> sprite = Show(Texture::Lazy(folder / "page.png", 200, 300, drawn->CoverMap()));

    sprite->Object()->SetLocalScale(0.4f);
    // At scale 0.4 the page spans y from -0.6 to 0.6 and its striped third ends at -0.2, between
    // -0.23 and -0.17. White and black in equal parts average to 128.
    ExpectPixels({{{0, -0.5f}, {128, 128, 128}}, {{0, -0.23f}, {128, 128, 128}}, {{0, -0.17f}, RED}, {{0, 0.5f}, RED}});
    sprite->Object()->SetLocalScale(1);
    // At full scale x = 0.005 lies in column 100, which is even and white, and x = 0.015 in column
    // 101, which is black. A copy kept at the smaller size would show both as grey.
    ExpectPixels({{{0.005f, -1}, WHITE}, {{0.015f, -1}, BLACK}, {{0, 1.4f}, RED}});
}

// A page whose file has gone shows whether the device still has its copy.
TEST_P(EachDeviceTest, PagesOutOfSightAreFreedOnlyWhenTheyOutgrowTheBudget) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Texture::Create(64, 64, RED)->WritePng(folder / "page.png"));
    const Ref<Sprite> sprite = Show(Texture::Lazy(folder / "page.png", 64, 64));
    const Picture page = sprite->picture;
    ExpectPixels({{{0, 0}, RED}});
    std::filesystem::remove(folder / "page.png");

    // Holding the green pages here keeps them alive to the end of the test, so they go on counting
    // while the sprite shows another.
    std::vector<TexturePtr> others;
    const auto showOthersAndThePageAgain = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Each page takes 2048 * 2048 * 4 bytes, which is 16 MiB. Two leave room for the small
            // page's copy, while ten more outgrow the budget, so the copy is freed and drawing the
            // page again misses its file.
            sprite->picture = Picture::FromTexture(others.emplace_back(Texture::Create(2048, 2048, GREEN)));
            Graphics::CaptureFrame();
        }
        sprite->picture = page;
        Graphics::CaptureFrame();
    };
    showOthersAndThePageAgain(2);
    EXPECT_EQ(TakeErrors().size(), 0);
    showOthersAndThePageAgain(10);
    EXPECT_EQ(TakeErrors().size(), 1);
}

// The file goes once the page has been read ahead, so only what was read can draw it.
// Drawing reads ahead the pages just out of sight, at the size at which they are seen there.
TEST_P(EachDeviceTest, APageReadAheadDrawsAsItWouldHaveAndIsSharpWhenItGrows) {
    const TemporaryFolder folder;
    WriteStripedPage(folder / "page.png");
    const Ref<Sprite> sprite = Show(Texture::Lazy(folder / "page.png", 200, 300));
    sprite->Object()->SetLocalScale(0.4f);
    sprite->Object()->SetPosition({5, 0});
    // This frame does not show the page, but gives the device the chance to read it at the small
    // size it has out there.
    Graphics::DrawFrame();

    sprite->Object()->SetPosition({0, 0});
    ExpectPixels({{{0, -0.5f}, {128, 128, 128}}, {{0, -0.17f}, RED}, {{0, 0.5f}, RED}});
    sprite->Object()->SetLocalScale(1);
    ExpectPixels({{{0.005f, -1}, WHITE}, {{0.015f, -1}, BLACK}, {{0, 1.4f}, RED}});
    EXPECT_EQ(TakeErrors().size(), 0);
}

// Two calls would draw the page, one of them at full size, and the large one comes into sight.
TEST_P(EachDeviceTest, APageJustOutOfSightBothSmallAndLargeIsReadOnceAndSharp) {
    const TemporaryFolder folder;
    WriteStripedPage(folder / "page.png");
    const TexturePtr page = Texture::Lazy(folder / "page.png", 200, 300);
    const Ref<Sprite> small = Show(page);
    // The sorting orders 0, 1 and 2 keep the small picture, the green ones and the large one
    // apart, so the page is wanted by two calls in different sizes. One reading has to serve both,
    // and the large use decides that the full size is kept.
    small->Object()->SetLocalScale(0.4f);
    // Between them, pages enough to fill a call.
    for (int i = 0; i < 4; ++i) {
        const Ref<Sprite> other = Show(Texture::Create(8, 8, GREEN));
        other->sortingOrder = 1;
        other->Object()->SetPosition({5, 0});
        other->Object()->SetLocalScale(10);
    }
    const Ref<Sprite> large = Show(page);
    large->sortingOrder = 2;
    for (const Ref<Sprite>& sprite : {small, large}) sprite->Object()->SetPosition({5, 0});
    Graphics::DrawFrame();

    large->Object()->SetPosition({0, 0});
    ExpectPixels({{{0.005f, -1}, WHITE}, {{0.015f, -1}, BLACK}});
    EXPECT_EQ(TakeErrors().size(), 0);
}

// Its copy has only its full level when a small picture of it comes near, and shows mipmaps once that is in sight.
TEST_P(EachDeviceTest, APageDrawnLargeIsSmoothWhereItIsDrawnSmallOnceThatComesIntoSight) {
    const TexturePtr stripes = Texture::Create(256, 256, BLACK);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; x += 4) stripes->EditPixels()[y * 256 + x] = WHITE;
    }
    // The large picture stays in sight throughout, so the page's copy is in use the whole time and
    // has to gain its mipmaps later. It ends at x = 0.28, clear of the small one's final place at
    // x = 1.
    Show(stripes)->Object()->SetPosition({-1, 0});
    const Ref<Sprite> small = Show(stripes);
    small->Object()->SetLocalScale(0.2f);
    small->Object()->SetPosition({5, 0});
    for (int frame = 0; frame < 20; ++frame) Graphics::DrawFrame();  // past a look round the view

    small->Object()->SetPosition({1, 0});
    const Pixel grey{64, 64, 64};
    ExpectPixels({{{1, 0}, grey}, {{1.01f, 0}, grey}, {{1.02f, 0}, grey}});
}

// Reading a page for drawing also measures what a finger can touch of it, so that a touch need not read it again.
TEST_P(EachDeviceTest, APageThatWasDrawnAnswersATouchWithoutItsFile) {
    const TemporaryFolder folder;
    const TexturePtr drawn = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x) drawn->EditPixels()[y * 64 + x] = RED;
    }
    ASSERT_TRUE(drawn->WritePng(folder / "page.png"));
    const TexturePtr page = Texture::Lazy(folder / "page.png", 64, 64, drawn->CoverMap());
    Show(page);
    Graphics::DrawFrame();
    // From here the file cannot help, so both answers must come from what drawing the page left
    // behind. A further attempt to read it would show up as an error.
    std::filesystem::remove(folder / "page.png");

    // Column 10 lies in the red half and column 40 lies 8 columns beyond its edge at 32, far
    // enough not to count as near.
    EXPECT_TRUE(page->IsOpaqueNear(10, 10));
    EXPECT_FALSE(page->IsOpaqueNear(40, 10));
    EXPECT_EQ(TakeErrors().size(), 0);
}

TEST_P(EachDeviceTest, ADamagedPageReadAheadIsReportedOnlyOnceItIsDrawn) {
    const TemporaryFolder folder;
    std::ofstream(folder / "page.png") << "not a picture";
    Build(R"({name: Back, components: {Sprite: {color: "#00f", size: 4, order: -1}}})");
    const Ref<Sprite> sprite = Show(Texture::Lazy(folder / "page.png", 64, 64));
    sprite->Object()->SetPosition({5, 0});
    Graphics::DrawFrame();
    // A failure while reading ahead stays silent, because the page might not come into view at
    // all.
    EXPECT_EQ(TakeErrors().size(), 0);

    sprite->Object()->SetPosition({0, 0});
    Graphics::DrawFrame();
    ExpectPixels({{{0, 0}, BLUE}});
    // The page is drawn by DrawFrame and again for the pixel check, yet the damage is reported
    // once and not in each frame. The blue backdrop shows where the page has nothing to draw.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_P(EachDeviceTest, SlicesKeepTheirBorderAndTilesScroll) {
    const TexturePtr halves = Texture::Create(100, 100, RED);
    for (int i = 0; i < 100 * 100; ++i) halves->EditPixels()[i] = i % 100 < 50 ? RED : GREEN;
    const Ref<Sprite> sprite = Make<Sprite>();
    // The left border of 60 pixels keeps its 0.6 units in a sprite that spans x from -2 to 2. The
    // change from red to green at pixel 50 therefore stays at -1.5, while plain stretching would
    // move it to 0.
    sprite->picture = Picture({.texture = halves, .size = {100, 100}, .border = {.left = 60}});
    sprite->size = {4, 1};
    sprite->mode = SpriteMode::Sliced;
    ExpectPixels({{{-1.55f, 0}, RED}, {{-1.45f, 0}, GREEN}, {{1.9f, 0}, GREEN}});

    sprite->mode = SpriteMode::Tiled;
    // The tiles are one unit wide and start a quarter further on. At x = -1.8 the place within the
    // tile is 0.2 + 0.25 = 0.45, still red, and at 1.8 it is 3.8 + 0.25 = 4.05, which is red again
    // in the next tile.
    sprite->offset = {0.25f, 0};
    ExpectPixels({{{-1.8f, 0}, RED}, {{-1.7f, 0}, GREEN}, {{1.7f, 0}, GREEN}, {{1.8f, 0}, RED}});
}

TEST_P(EachDeviceTest, AMeshNeverShowsWhatLiesBeyondItsPicturesTrim) {
    // The picture is 16 pixels wide, but its texture holds only the right half. The line stretches
    // the whole picture from x = -2 to 2, so its left half must stay empty instead of repeating
    // the texture's edge.
    Build("{name: Line, components: {LineRenderer: {points: [[-2, 0], [2, 0]], startWidth: 1, endWidth: 1}}}")
        ->GetComponent<Ribbon>()
        ->picture = Picture({.texture = Texture::Create(8, 8, RED), .size = {16, 8}, .trim = {{0.5f, 0}, {1, 1}}});
    ExpectPixels({{{-0.1f, 0}, BLACK}, {{0.1f, 0.4f}, RED}, {{0.1f, 0.6f}, BLACK}});
}

// Only an opaque mesh over opaque texels may be drawn without blending.
TEST_P(EachDeviceTest, AGradientRunsFromTopToBottomAndMeshesBlendWhereTheyShowThrough) {
    Build(R"(
name: Scene
children:
  - {name: Back, components: {Sprite: {color: "#f00", size: 4, order: -1}}}
  - {name: Sky, position: [-1, 0.5], components: {Sprite: {size: [1, 2], gradient: ["#f00", "#0f0", "#00f"]}}}
  - {name: Veil, position: [1, 0.5], components: {Sprite: {size: [1, 2], gradient: ["#0000ff80", "#0000ff80"]}}}
)");
    // The line itself is opaque but its texels are clear, so drawing it without blending would
    // wipe out the red behind it.
    Build("{name: Line, components: {LineRenderer: {points: [[-2, -1.5], [2, -1.5]], startWidth: 0.5, endWidth: 0.5}}}")
        ->GetComponent<Ribbon>()
        ->picture = Picture::FromTexture(Texture::Create(8, 8, Pixel{}));
    // Sky runs from y = 1.5 down to -0.5 with green in the middle. At y = 1 it is halfway from red
    // to green, and at -0.25 three quarters of the way from green to blue, which gives 64 and 191.
    ExpectPixels({{{-1, 1.49f}, RED},
                  {{-1, 1}, {127, 128, 0}},
                  {{-1, 0.5f}, GREEN},
                  {{-1, -0.25f}, {0, 64, 191}},
                  {{1, 0.5f}, {127, 0, 128}},
                  {{0, -1.5f}, RED}});
}

// Drawn in memory, a shader needs a drawing of its own in code, which this one has not.
TEST_F(DrawingTest, EachRendererHasItsOwnMaterialValues) {
    Build(R"(
name: Scene
children:
  - {name: A, position: [0, 1], components: {Sprite: {size: [4, 1], material: {shader: TestRightOfEdge, _Edge: 1}}}}
  - {name: B, position: [0, -1], components: {Sprite: {size: [4, 1], material: {shader: TestRightOfEdge, _Edge: -1}}}}
)");
    // Both sprites use one shader with different edges. At x = 0 the upper one is left of its edge
    // at 1 and black, the lower one right of its edge at -1 and white, so sharing one value would
    // fail a row.
    ExpectPixels({{{0, 1}, BLACK}, {{1.5f, 1}, WHITE}, {{0, -1}, WHITE}, {{-1.5f, -1}, BLACK}});
}

TEST_P(EachDeviceTest, APhotoHoldsOnlyItsCamerasLayersTheRightWayUp) {
    Build(R"({name: Cat, position: [0, 1], components: {Sprite: {color: "#f00", size: 2}}})");
    Build(R"({name: Hud, layer: UI, components: {Sprite: {color: "#0f0", size: 4, order: 5}}})");
    // Hud would cover Cat in green, so red in the photo proves that the mask applies to it too.
    camera->cullingMask = ~LayerMask::Of({"UI"});

    const TexturePtr photo = Texture::Decode(camera->RenderToTexture(40, 40)->EncodePng());
    // Rows of a texture count from the bottom, so row 30 of 40 lies in the upper half, where Cat
    // is. An upside-down photo would swap this colour with the next one.
    EXPECT_EQ(Pixel::From(photo->GetPixel(20, 30)), RED);
    EXPECT_EQ(Pixel::From(photo->GetPixel(20, 10)), BLACK);
    // JPEG loses detail, so the red channel is compared with a tolerance.
    EXPECT_NEAR(Texture::Decode(photo->EncodeJpeg())->GetPixel(20, 30).r, 1, 0.1);
    EXPECT_FALSE(Texture::Decode(std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
