/*
 * Drives the motion game through its tutorial, a hit, a win, a retreat with the back key and its
 * last level. The fixture launches straight into the game with a chosen number of earlier wins,
 * and the bot's functions do the drawing. Tests mix those strokes with direct hits on the player
 * and then read score, hearts, sounds and stored data.
 */
#include "data/d_game_key_bundle.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/motion_bot.h"
#include "minigames/motion/motion_enemy.h"
#include "minigames/motion/motion_game_manager.h"
#include "minigames/motion/motion_player_controller.h"
#include "services/sound/extension.h"

using namespace Tuvani::Velvetpaw;
using namespace MiniGames;
using namespace MotionBot;
using enum MOTION_STATUS;

namespace {

class MotionGame : public Journey {
protected:
    void Open(int wins, CAT_TYPE cat = CAT_TYPE::strawberry) {
        LaunchInto(*this, SavedState::AfterTutorial().Game(GAME_TYPE::motion, wins), GAME_TYPE::motion, cat);
    }
    void WaitForMark() {
        WaitUntil("a mark", [this] { return NextMark(*this) != NONE; });
    }
    static int Score() { return GameManager::Instance()->GameResultData.score1; }
};

TEST_F(MotionGame, TheTutorialInsistsOnEachStrokeAndCountsNothing) {
    Open(0);
    // The first guide asks for WIDTH and is given HEIGHT, the second asks for HEIGHT and is given
    // UPARROW. The wrong stroke must leave the guide standing, the right one must remove the
    // monster.
    for (const auto& [right, wrong] : {std::pair{WIDTH, HEIGHT}, {HEIGHT, UPARROW}}) {
        WaitFor("Guide");
        EXPECT_EQ(NextMark(*this), right);
        Draw(*this, wrong);
        WaitSeconds(1.5);
        EXPECT_TRUE(Sees("Guide"));
        Shot(fmt::format("{}", right));

        Draw(*this, right);
        WaitUntilGone(With("MotionEnemy"), 1);
        EXPECT_FALSE(Sees("Guide"));
    }
    WaitFor("Countdown");
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(Heard("motion_1_star"));
}

TEST_F(MotionGame, AHitDropsTheStrokeAndProtectsTheCatForAWhile) {
    Open(1);
    WaitForMark();
    const MOTION_STATUS mark = NextMark(*this);
    Down({500, 200});
    // Follows the mark's own direction with the finger kept down, so the cat is hurt in the middle
    // of a stroke that would fit.
    Slide(mark == WIDTH ? Vec2(800, 200) : Vec2(500, 500));
    Shot("stroke");
    WaitForSound("motion_1_cat_hurt");
    WaitSeconds(0.4);
    Shot("attack");
    Up();
    // A second hit soon after the first: the two hearts expected below show that it took none.
    Get<MotionPlayerController>()->Hit();
    WaitSeconds(0.5);
    EXPECT_EQ(Hearts(*this), 2);
    EXPECT_EQ(Score(), 0);

    Draw(*this, mark);
    WaitUntil("the pop", [] { return Score() == 1; }, 1);
}

TEST_F(MotionGame, AWinInTheMomentOfTheLastLifeIsOnlyAWin) {
    Open(0);
    PlayUntil(*this, [this] { return Sees("Hearts"); });
    WaitUntil("one heart", [this] { return Hearts(*this) == 1; }, 60);
    const int goal = MotionGameManager::instance()->DBMotionGameData().totalkill;
    // One kill short of the goal with a single mark left, so the next stroke decides the game.
    PlayUntil(*this, [&] { return Score() == goal - 1 && Count(With("MotionMark")) == 1; });
    Draw(*this, NextMark(*this));
    // Follows the stroke without a wait, so the last heart goes while the win is still under way.
    Get<MotionPlayerController>()->Hit();
    ASSERT_EQ(Hearts(*this), 0);

    WaitFor(With("GameResultUI"));
    EXPECT_FALSE(IsLost(*this));
}

TEST_F(MotionGame, TheBackKeyLeadsHomeFromAStrokeAndFromTheCheerWhichKeepsItsWin) {
    Open(1);
    WaitForMark();
    Down({500, 200});
    Slide({800, 200});
    BackOut(*this);
    Up();
    EXPECT_FALSE(Extension::IsPlaying("motion_1_draw"));

    Enter(*this, GAME_TYPE::motion);
    // Stops as soon as the status is SUCCESS, before the result is awaited. The play count of 2
    // below, after opening with 1, shows that leaving now keeps the win.
    PlayUntil(*this, [] { return GameManager::Instance()->GAMESTATUS() == GAME_STATUS::SUCCESS; });
    BackOut(*this);
    EXPECT_EQ(UserControl::UserData().miniGameData.GetPlayCount(GAME_TYPE::motion), 2);
}

class MotionTheme : public MotionGame, public testing::WithParamInterface<int> {};

TEST_P(MotionTheme, TheLastLevelCanBeWon) {
    SetPref(DGameKeyBundle::MotionThemaIndex, GetParam());
    options.engine.seed = GetParam() + 1;
    Open(25, std::array{CAT_TYPE::lemon, CAT_TYPE::blueberry, CAT_TYPE::pompitto}.at(GetParam()));
    WaitSeconds(1.2);
    Shot("cut_scene");
    const DBMotionGameData& level = MotionGameManager::instance()->DBMotionGameData();
    // With a goal of 30 and 2 bosses the loop would stop at 27. The test for a score above 0 keeps
    // a goal of that size or smaller from ending it at once.
    PlayUntil(*this, [&] { return Score() > 0 && Score() >= level.totalkill - level.bosscount - 1; });
    WaitSeconds(1.5);
    ShotAtEachShape("play");

    MiniGameBot::Of(GAME_TYPE::motion).playUntilWon(*this);
    EXPECT_EQ(level.id, 9);
    EXPECT_EQ(GameManager::Instance()->GameResultData.coin, 15);
    EXPECT_TRUE(Heard("motion_1_jelly_mon_knock"));
    EXPECT_EQ(Count("Gauge/*/Lit") + Count("FocusStar/*/Lit"), 3);
    // Finishing moves the stored theme on by one and wraps round: 0 becomes 1, and 2 becomes 0.
    EXPECT_EQ(std::get<0>(StoredPrefs().at(DGameKeyBundle::MotionThemaIndex)), (GetParam() + 1) % 3);
}

INSTANTIATE_TEST_SUITE_P(, MotionTheme, testing::Range(0, 3));

}  // namespace
