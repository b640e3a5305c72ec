/*
 * Builds canvases from scene text, changes the screen, the camera, sizes, parents or contents, and
 * checks where the elements end up. Expected values are worked out from anchors, margins and
 * spacing on a screen of 1280 by 720, where 100 pixels are one world unit at the starting camera
 * size. Some tests run a frame to let the layout settle, others need the result at once.
 */
#include "engine/core/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui_test.h"

using namespace engine;

namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchoredElementsFollowTheCameraAndTheScreenShape) {
    BuildCanvas("{name: A, position: [80, -60], components: {Image: {anchor: topLeft, size: 50}}}");
    // The view's top left corner is (-6.4, 3.6); 80 to the right and 60 down give (-5.6, 3).
    EXPECT_TRUE(Near(Get("A")->Object()->Position(), {-5.6f, 3}));

    _camera->Object()->SetPosition({10, 0});
    _camera->orthographicSize = 1.8f;
    RunFrames();
    EXPECT_TRUE(Near(Get("A")->Object()->Position(), {7.2f, 1.5f}));

    Screen::Resize(640, 480);
    RunFrames();
    // The canvas scales by width, 640 / 1280 = 0.5, so the offsets become 40 and 30: 480 - 30 =
    // 450.
    EXPECT_TRUE(Near(Get("A")->ScreenCenter(), {40, 450}));
}

TEST_F(UiLayoutTest, PoseAndAnchoredPositionAgreeThroughResizingCopyingAndReparenting) {
    BuildCanvas(R"({name: P, components: {Image: {size: [200, 100]}}, children: [
                      {name: A, position: [-10, 0], components: {Image: {anchor: right, size: 20}}},
                      {name: B, components: {Image: {anchor: stretch, margin: [10, 0, 30, 0]}}}]})");
    const Ref<RectTransform> a = Get("P/A");
    Get("P")->SetWidth(400);
    // The right edge is at 200 and A lies 10 inside it. B loses 10 on the left and 30 on the
    // right, so it is 360 wide and its middle moves by -10.
    EXPECT_TRUE(Near(a->Object()->LocalPosition(), {190, 0}));
    EXPECT_TRUE(Near(Get("P/B")->Size(), {360, 100}));
    EXPECT_TRUE(Near(Get("P/B")->Object()->LocalPosition(), {-10, 0}));

    // The copies keep their anchors and offsets, now measured against the canvas: 640 - 10 = 630
    // and 1280 - 40 = 1240.
    EXPECT_TRUE(Near(Instantiate(a, _canvas)->Object()->LocalPosition(), {630, 0}));
    EXPECT_TRUE(Near(Instantiate(Get("P/B"), _canvas)->Size(), {1240, 720}));

    a->Object()->SetParent(_canvas, Keep::World);
    // Keeping its place at 190, A now measures from the canvas edge at 640, hence -450.
    EXPECT_TRUE(Near(a->AnchoredPosition(), {-450, 0}));
    Tween::AnchoredMoveX(a, -40, 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(Near(a->Object()->Position(), {6, 0}));
}

TEST_F(UiLayoutTest, AColumnGrowsWithItsWrappedTextAtOnce) {
    BuildCanvas(
        R"({name: C, components: {VerticalLayoutGroup: {size: [220, 0], padding: 10, spacing: 5, stretchChildren: true},
                                          ContentSizeFitter: {vertical: true}}, children: [
                      {name: T, components: {Text: {text: Hi, fontSize: 50}, ContentSizeFitter: {vertical: true}}},
                      {name: Off, active: false, components: {Image: {size: 99}}},
                      {name: I, components: {Image: {size: 40}}}]})");
    // Padding 10 twice, a line of 60, spacing 5 and the picture's 40 make 125. The inactive child
    // adds neither height nor spacing.
    EXPECT_NEAR(Get("C")->Height(), 125, 0.01f);

    Get<Text>("C/T")->text = "kitten kitten";
    // Rebuilds without waiting for a frame. The text wraps to two lines in the 200 left by the
    // padding, which adds 60.
    Layout::Rebuild(_canvas);
    EXPECT_NEAR(Get("C")->Height(), 185, 0.01f);
    EXPECT_TRUE(Near(Get("C/I")->Object()->LocalPosition(), {0, -62.5f}));
}

TEST_F(UiLayoutTest, AGridWrapsAndLeavesAMovedChildAloneUntilItChanges) {
    BuildCanvas(R"({name: G, components: {GridLayoutGroup: {size: [210, 400], spacing: 10}}, children: [
                      {name: C$i, each: 3, components: {Image: {}}}]})");
    // Two cells of 100 and a gap of 10 fill the width of 210, so the third child begins the second
    // row, its middle at 100 + 10 + 50 down.
    EXPECT_TRUE(Near(Get("G/C2")->AnchoredPosition(), {50, -160}));

    Get("G/C2")->SetAnchoredX(7);
    RunFrames();
    EXPECT_TRUE(Near(Get("G/C2")->AnchoredPosition(), {7, -160}));

    // Hiding a child changes the layout, so the grid places the others anew: C2 moves up to second
    // in the first row and loses the 7 set by hand.
    Get("G/C0")->Object()->SetActive(false);
    RunFrames();
    EXPECT_TRUE(Near(Get("G/C2")->AnchoredPosition(), {160, -50}));
}

}  // namespace
