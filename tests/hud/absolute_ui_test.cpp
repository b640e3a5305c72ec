/*
 * Tests the buttons and counters that lie over the game: which of them a saved state brings up,
 * and how a close-up view, the cat lesson and the alarm on the games button change them. Each test
 * puts a SavedState on show through ShowHud, lets time pass with RunSeconds, and then looks
 * objects up by name or taps the point where they stand.
 */
#include "data/game_data.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/hud_test.h"

namespace Tuvani::Velvetpaw {
namespace {

class Hud : public HudTest {
protected:
    // The names are joined by single spaces in the order of this list, so expected strings must
    // keep that order too.
    std::string ShownElements() const {
        std::string shown;
        for (const char* name :
             {"Jelly", "CoinBox", "CatButton", "GameButton", "AlbumButton", "AttendanceButton", "LeaveViewButton"}) {
            if (Shown(name)) shown += fmt::format("{}{}", shown.empty() ? "" : " ", name);
        }
        return shown;
    }

    /// Puts a counter in place of what the button does.
    void CountTaps(std::string_view button) {
        auto& tapped = Named(button)->GetComponent<DCustomUIButton>()->onComplete;
        // The button's own action is removed by its owner, so the AbsoluteUI must exist already:
        // call this after ShowHud.
        tapped.Remove(_ui->AbsoluteUI);
        tapped.Add(WholeRun(), [this] { ++_taps; });
    }

    // One count is shared by all the buttons that CountTaps has prepared.
    int _taps = 0;
};

TEST_F(Hud, GrowsWithThePlayersProgress) {
    const std::pair<SavedState, std::string> cases[] = {
        {SavedState(), ""},
        {SavedState().Cat(CAT_TYPE::strawberry), "Jelly CoinBox"},
        {SavedState().Cat(CAT_TYPE::strawberry).Cat(CAT_TYPE::sherbet, EGG_LEVEL), "Jelly CoinBox CatButton"},
        {SavedState::AfterTutorial().GiftDue(0).BoxedToy(TOY_TYPE::studio), "Jelly CoinBox CatButton GameButton"},
        {SavedState::AfterTutorial().GiftDue(1).Toy(TOY_TYPE::studio),
         "Jelly CoinBox CatButton GameButton AlbumButton AttendanceButton"},
    };
    for (const auto& [state, elements] : cases) {
        ShowHud(state);
        EXPECT_EQ(ShownElements(), elements);
    }
    // Five showings in a row must leave one object on the canvas, not five.
    EXPECT_EQ(_ui->UICanvas()->Object()->ChildCount(), 1);
}

TEST_F(Hud, ACloseUpViewLeavesOneWayBackThatWorksOnce) {
    const auto hud = ShowHud(SavedState::AfterTutorial().GiftDue(0));
    const std::string before = ShownElements();
    int left = 0;
    hud->OnCheckMode({hud, [&] { ++left; }});
    RunSeconds(1.2f);
    EXPECT_EQ(ShownElements(), "CoinBox LeaveViewButton");

    // The second tap comes when the first has had its effect; a callback that stayed in place
    // would make the count 2.
    for (int i = 0; i < 2; ++i) {
        Tap(PointOf("LeaveViewButton"));
        RunSeconds(1.2f);
    }
    EXPECT_EQ(left, 1);

    hud->OffCheckMode();
    RunSeconds(1.2f);
    EXPECT_EQ(ShownElements(), before);
}

TEST_F(Hud, AButtonEarnedAfterACloseUpViewWorks) {
    const auto hud = ShowHud(SavedState::AfterTutorial());
    hud->OnCheckMode({});
    RunSeconds(1.2f);
    hud->OffCheckMode();
    RunSeconds(1.2f);

    // The album is opened after the other buttons were hidden and brought back, so its button has
    // not been through that round itself.
    hud->OpenAlbum();
    RunSeconds(1);
    CountTaps("AlbumButton");
    Tap(PointOf("AlbumButton"));
    EXPECT_EQ(_taps, 1);
}

TEST_F(Hud, TheCatLessonLetsOnlyTheCatButtonThroughAndCleansUp) {
    const auto hud = ShowHud(SavedState::AfterTutorial());
    // Taken before the lesson starts: the cat button must answer at this point during the lesson
    // and stand here again after it.
    const Vec2 home = PointOf("CatButton");
    CountTaps("CatButton");
    hud->Run(hud->CoTutorialSherbet());
    RunSeconds(1);

    // Both buttons now add to the same count, so 0 after this tap and 1 after the next show which
    // of them got through.
    CountTaps("GameButton");
    Tap(PointOf("GameButton"));
    EXPECT_EQ(_taps, 0);

    Tap(home);
    EXPECT_EQ(_taps, 1);
    RunSeconds(1);
    EXPECT_FALSE(Shown("HudDim"));
    EXPECT_TRUE(Shown("CatButton"));
    EXPECT_TRUE(Near(PointOf("CatButton"), home));
    EXPECT_TRUE(Near(Named("CatButton")->LocalScale(), {1, 1}));
}

TEST_F(Hud, TheGamesButtonRemindsOnlyInAWorldAndNotAfterAllAlarmsHaveEnded) {
    ShowHud(SavedState::AfterTutorial());
    RunSeconds(11);
    EXPECT_FALSE(Shown("GameAlarm"));

    // The scene's name is what puts the HUD in a world here; the same 11 seconds without it
    // brought no alarm.
    DSceneLoadManager::Instance()->CurrentSceneName = GameData::ContentSelectInsideScene;
    const auto hud = ShowHud(SavedState::AfterTutorial());
    // The alarm is on at 11 s and off at 13 s. The last check falls at 21 s, ten seconds after the
    // first, and AllParticleStop must have kept the alarm from returning.
    RunSeconds(11);
    EXPECT_TRUE(Shown("GameAlarm"));
    RunSeconds(2);
    EXPECT_FALSE(Shown("GameAlarm"));

    hud->AllParticleStop();
    RunSeconds(8);
    EXPECT_FALSE(Shown("GameAlarm"));
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
