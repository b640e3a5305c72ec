/*
 * Runs the visual guides against simulated time: a dragging hand, a countdown, and two veils that
 * close around a point. The hand and the countdown are judged by positions and by the moments
 * their callbacks fire. The veils are judged by pixels read at world points, where black is the
 * bare background seen through the hole.
 */
#include "engine/render/graphics.h"
#include "foundation/guides/d_focus_out.h"
#include "foundation/guides/hands_guide.h"
#include "foundation/screen_effect/screen_effect_manager.h"
#include "foundation/timers/d_game_countdown.h"
#include "support/drawing_test.h"

namespace {

using namespace Zelva;

using GuidesTest = EngineTest;

TEST_F(GuidesTest, TheDragHandGoesFromSpotToSpotAndStartsOverWhenSwitchedOnAgain) {
    const auto guide = Build("{use: Prefabs/Guides/Drag, active: true}")->GetComponent<HandsGuideDrag>();
    RunSeconds(0.5f);
    // Moved after the drag guide has started, yet the hand must arrive at the new place, so the
    // spot's position cannot be fixed at the start.
    guide->endSpot->SetPosition({3, 1});
    RunSeconds(2.2f);
    EXPECT_EQ(guide->handle->Position(), Vec2(3, 1));

    RunSeconds(1.8f);  // into the second drag
    guide->Object()->SetActive(false);
    guide->Object()->SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(guide->handle->Position(), guide->startSpot->Position());
}

TEST_F(GuidesTest, TheCountdownSaysGoAfterThreeSecondsEndsAfterFourAndCanRunAgain) {
    const auto countdown = Build("{use: Prefabs/Countdown}")->GetComponent<DGameCountdown>();
    // The second run starts from the inactive object that the first one leaves behind.
    for (int run = 0; run < 2; ++run) {
        const double start = Time::Now();
        double go = 0;
        double end = 0;
        countdown->Play("", {}, {countdown, [&] { end = Time::Now() - start; }},
                        {countdown, [&] { go = Time::Now() - start; }});
        RunSeconds(5);
        EXPECT_NEAR(go, 3, 0.05);
        EXPECT_NEAR(end, 4, 0.05);
        EXPECT_FALSE(countdown->Object()->IsActive());
    }
}

using SpotlightTest = DrawingTest;

// The colour of the veil outside the hole.
constexpr Pixel INK{0x5b, 0x3a, 0x4a, 255};

TEST_F(SpotlightTest, TheSpotlightAndTheIrisLeaveAHoleAtTheirPointAndThenCloseIt) {
    const auto spotlight =
        Build("{use: Prefabs/SceneCanvas, children: [{use: UI/DFocusOut}]}")->GetComponentInChildren<DFocusOut>();
    RunFrames(2);
    spotlight->OnFocus({1, 0.5f});
    RunSeconds(0.7f);
    ExpectPixels({{{1, 0.5f}, BLACK}, {{-1, 0}, INK}});
    RunSeconds(0.8f);
    ExpectPixels({{{1, 0.5f}, INK}});
    // Its closed veil would otherwise still cover the points where the iris is to leave its hole.
    Destroy(spotlight->Object());

    ScreenEffectManager::Instance()->Extension->FocusIn(camera->WorldToScreenPoint({1, 1}), 1, Ease::Linear);
    RunSeconds(0.9f);
    // After 0.9 of 1 second the hole is still open: 0.4 above its centre is clear and 0.6 is
    // covered, so its radius lies between the two.
    ExpectPixels({{{1, 1}, BLACK}, {{1, 1.4f}, BLACK}, {{1, 1.6f}, INK}, {{1, -1}, INK}});
    RunSeconds(0.2f);
    ExpectPixels({{{1, 1}, INK}});
}

}  // namespace
