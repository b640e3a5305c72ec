/*
 * Drives the HUD manager and a cat's wish balloon through simulated frames and seconds, and checks
 * raycasts, canvas groups, positions and callbacks. The balloon tests share a fixture whose Wish
 * opens a balloon over one scene cat, with an auto-close that counts in _closed.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/cat_balloon_ui.h"
#include "hud/d_ui_manager.h"
#include "hud/hud_test.h"

namespace Tuvani::Velvetpaw {
namespace {

using UiManager = HudTest;

TEST_F(UiManager, OneCloseLiftsABlockThatWasAskedForTwice) {
    _ui->CreateBlock(false);
    _ui->CreateBlock(true);
    RunFrames();
    EXPECT_TRUE(EventSystem::Raycast({5, 5}));
    // Blocks do not add up: one close has to undo both requests, and a further close with nothing
    // left to lift has to pass quietly.
    _ui->CloseBlock();
    EXPECT_FALSE(EventSystem::Raycast({5, 5}));
    _ui->CloseBlock();
}

TEST_F(UiManager, FadingOutLocksAtOnceAndFadingInUnlocksAtTheEnd) {
    _ui->AllFade(0, 1);
    EXPECT_FALSE(_ui->UICanvasGroup()->blocksRaycasts);
    RunSeconds(1.1f);
    _ui->AllFade(1, 1);
    // The fade takes one second, so 0.9 s is just before its end and 0.9 + 0.2 = 1.1 s just after
    // it.
    RunSeconds(0.9f);
    EXPECT_FALSE(_ui->WorldCanvasGroup()->blocksRaycasts);
    RunSeconds(0.2f);
    EXPECT_TRUE(_ui->WorldCanvasGroup()->blocksRaycasts);
}

TEST_F(UiManager, ASpotlightClosesAboveItsCatInAScrolledWorldAndThenGoes) {
    _camera->Object()->SetX(20);
    RunFrames();
    bool closed = false;
    DUIManager::Instance()->FocusUIInContent({}, {22, -1}, {_ui, [&] { closed = true; }});
    RunSeconds(1);
    // The camera stands at x 20, so a hole placed relative to the view would miss. It closes half
    // a unit above the target: -1 + 0.5 = -0.5.
    EXPECT_TRUE(Near(Named("Hole")->Position(), {22, -0.5f}));
    EXPECT_TRUE(Near(PointOf("Backdrop"), MIDDLE, 0.1f));
    EXPECT_FALSE(closed);
    RunSeconds(0.5f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Named("Hole"));
}

class SpeechBalloon : public HudTest {
protected:
    Ref<CatBalloonUI> Wish() {
        const auto balloon = _ui->CreateCatBalloonUI(TOY_TYPE::jelly, _cat);
        balloon->OnAutoClose(6, {_ui, [this] { ++_closed; }});
        balloon->Show({});
        RunSeconds(1);
        return balloon;
    }

    Ref<SceneObject> _cat = Build("{position: [2, -1]}");
    int _closed = 0;
};

TEST_F(SpeechBalloon, TellsATapFromASlideAndIgnoresAQuickSecondTap) {
    const auto balloon = Wish();
    std::string heard;
    balloon->onPress.Add(balloon, [&] { heard += "press "; });
    balloon->onRelease.Add(balloon, [&] { heard += "release "; });
    balloon->onCompleted.Add(balloon, [&] { heard += "tap "; });

    // The second tap follows at once and leaves no trace in the text.
    Tap(PointOf("Talk"));
    Tap(PointOf("Talk"));
    RunSeconds(1);
    Press(PointOf("Talk"));
    Slide({300, 0}, 5);
    Lift();
    EXPECT_EQ(heard, "press tap press release ");
}

TEST_F(SpeechBalloon, FollowsItsCatAndWaitsWhileItIsHeld) {
    const auto balloon = Wish();
    balloon->AutoStop = true;
    _cat->SetPosition({-3, 0});
    RunSeconds(10);
    EXPECT_TRUE(Near(balloon->Object()->Position(), {-3, 0}));

    balloon->AutoStop = false;
    // The second spent in Wish counts and the ten held ones do not: 1 + 5.3 = 6.3 s finds it open,
    // 6.7 s closed.
    RunSeconds(5.3f);
    EXPECT_EQ(_closed, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(_closed, 1);
    EXPECT_FALSE(MObjectPool::IsSpawned(balloon));
}

TEST_F(SpeechBalloon, AClosingThatWasCutShortDoesNotEndItsNextUse) {
    const auto balloon = Wish();
    _ui->World_VisibleItemClose();
    RunSeconds(0.2f);
    balloon->QuckClose();

    // The pool gives the same object out again, so a leftover step of the interrupted closing
    // would spoil its second use.
    EXPECT_EQ(Wish(), balloon);
    EXPECT_TRUE(balloon->Object()->IsActive());
    EXPECT_TRUE(Near(balloon->Object()->WorldScale(), {0.01f, 0.01f}, 0.0001f));
    EXPECT_TRUE(Near(balloon->Object()->Position(), _cat->Position()));
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
