/*
 * Checks where objects that follow a path or a target end up, and what sets them off again.
 */
#include "engine/ui/ui_test.h"
#include "hud/followers/d_target_follow.h"

namespace Tuvani::Velvetpaw {
namespace {

using Followers = UiTest;

TEST_F(Followers, APathIsRunOnceAndAgainAtEachEnabling) {
    const auto bee = Build(
                         "{components: {BezierCurve: {points: [[0, 0], [4, 0]]}}, children: [{components: "
                         "{DPathFollow: {curve: ..}}}]}")
                         ->Child(0);
    // The check below finds the bee half way after 0.5 s, so a run takes about 1 s; a path that
    // repeated would not rest at its end after 2.5 s.
    RunSeconds(2.5f);
    EXPECT_TRUE(Near(bee->Position(), {4, 0}));

    bee->SetActive(false);
    bee->SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(bee->Position(), {2, 0}, 0.15f));
}

TEST_F(Followers, AStoppedFollowerSetsOffAgainAtInit) {
    const auto missile = Make<DTargetFollow>();
    // Init must undo both settings: the missile moves, and it arrives at height 2, not 3.
    missile->Stop = true;
    missile->YOffset = 1;
    missile->Init(Build("{position: [3, 2]}"), 0.15f);
    RunSeconds(2);
    EXPECT_TRUE(Near(missile->Object()->Position(), {3, 2}));
}

TEST_F(Followers, TheOffsetRaisesTheAimAndDoesNotAddUp) {
    const auto missile = Make<DTargetFollow>();
    missile->Init(Build("{position: [3, 2]}"), 0.15f);
    // Set after Init, which clears it. Added anew in each frame, it would carry the missile past
    // 2.45.
    missile->YOffset = 0.45f;
    RunSeconds(2);
    EXPECT_TRUE(Near(missile->Object()->Position(), {3, 2.45f}));
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
