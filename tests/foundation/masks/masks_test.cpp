/*
 * Checks sprite masking and two scratch surfaces by reading pixels at world points. MakeSurface
 * prepares either kind of surface with the same textures and counts its completions. Scratch
 * starts hidden and is revealed by strokes, while ScratchRemove starts visible and is wiped away.
 * Black means that nothing is drawn at a point.
 */
#include "engine/input/input.h"
#include "foundation/masks/masking.h"
#include "foundation/masks/scratch.h"
#include "support/drawing_test.h"

namespace {

using namespace Zelva;

class MasksTest : public DrawingTest {
protected:
    /// A red square of two units.
    template <class Surface>
    Ref<Surface> MakeSurface() {
        const auto surface = Build("{children: [{components: {Sprite: }}]}")->AddComponent<Surface>();
        surface->sketchTexture = Picture::FromTexture(Texture::Create(200, 200, RED));
        surface->brushTexture = Picture::FromTexture(Texture::Create(8, 8, WHITE));
        surface->onPaintComplete.Add(surface, [this] { ++completions; });
        // The textures and the callback are set before this, and SketchStart comes after it.
        surface->SketchInit();
        surface->SketchStart();
        return surface;
    }

    /// Right across, a unit wide.
    void Stroke(Ref<ScratchSurface> surface, float y) {
        InputFeed::FingerDown(camera->WorldToScreenPoint({-1.5f, y}));
        surface->isTouchReady = true;
        RunFrames();
        InputFeed::FingerMove(camera->WorldToScreenPoint({1.5f, y}));
        RunFrames();
        // Lifts where the finger already is, so the release adds no further stretch to the stroke.
        InputFeed::FingerUp(Input::MousePosition());
        RunFrames(2);
    }

    int completions = 0;
};

TEST_F(MasksTest, TheMaskMovesWithItsObjectAndCutsOnlyMarkedSpritesWhileEnabled) {
    const auto mask = Build(R"(
        children:
          - {components: {Sprite: {size: [4, 2], color: "#f00", material: {shader: Alpha-Mask-Background, tags: {ToMasked: "True"}}}}}
          - {position: [0, -1.5], components: {Sprite: {size: [4, 1], color: "#00f", material: {shader: Alpha-Mask-Background, tags: {ToMasked: "no"}}}}}
          - {scale: 2, components: {Masking: {mainTex: kit/circle}}})")
                          ->GetComponentInChildren<Masking>();
    RunFrames();
    // The circle covers the middle but neither {0.9, 0.9}, about 1.27 away, nor {1.5, 0}. The blue
    // sprite lies outside it too, yet shows because its tag does not ask for masking.
    ExpectPixels({{{0, 0}, RED}, {{0.9f, 0.9f}, BLACK}, {{1.5f, 0}, BLACK}, {{1.5f, -1.5f}, BLUE}});
    mask->Object()->SetX(1.5f);
    RunFrames();
    ExpectPixels({{{0, 0}, BLACK}, {{1.5f, 0}, RED}});
    mask->SetMaskingEnabled(false);
    RunFrames();
    ExpectPixels({{{0, 0}, RED}});
}

TEST_F(MasksTest, ScratchingRevealsWhatTheBrushPassesCountsItOnceAndCompletesOnce) {
    const auto surface = MakeSurface<Scratch>();
    ExpectPixels({{{0, 0.5f}, BLACK}});
    Stroke(surface, 0.5f);
    Stroke(surface, 0.5f);
    ExpectPixels({{{0, 0.5f}, RED}, {{0, -0.5f}, BLACK}});
    // A stroke one unit high at y = 0.5 clears 0 to 1, half of the square; repeating it adds
    // nothing.
    EXPECT_NEAR(surface->EraseProgress(), 0.5f, 0.01f);
    EXPECT_EQ(completions, 0);

    Stroke(surface, -0.5f);
    // Passes over an area that is already clear, to show that completion is not reported again.
    Stroke(surface, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(MasksTest, WipingClearsWhatTheBrushPassesAndCompletesAfterTheRestHasFaded) {
    const auto surface = MakeSurface<ScratchRemove>();
    ExpectPixels({{{0, 0.5f}, RED}});
    Stroke(surface, 0.5f);
    ExpectPixels({{{0, 0.5f}, BLACK}, {{0, -0.5f}, RED}});
    // Clears down to -0.8 and leaves a strip at the bottom. That is enough to start the fade, but
    // completion waits until the strip has gone.
    Stroke(surface, -0.3f);
    EXPECT_EQ(completions, 0);
    RunSeconds(1.6f);
    ExpectPixels({{{0, -0.95f}, BLACK}});
    EXPECT_EQ(completions, 1);
}

}  // namespace
