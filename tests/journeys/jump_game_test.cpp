/*
 * Plays the jump game from its tutorial to its goal, on the game's own levels and on small ones
 * made to show a single rule. Open launches it with a number of earlier wins, PlayLevel also
 * replaces the level's data, and the tests then tap for themselves or let JumpBot climb. A hop
 * goes 1.5 to the side and 2.25 up, which lets the tests write expected positions out as numbers.
 */
#include <gmock/gmock.h>

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/jump_bot.h"
#include "journeys/mini_game_steps.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_platform_creator.h"
#include "minigames/jump/jump_player_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace MiniGames;

namespace {

class JumpGame : public Journey {
protected:
    static Ref<JumpGameManager> Manager() { return JumpGameManager::instance(); }
    static Ref<JumpPlayerController> Cat() { return Manager()->PlayerController(); }
    static Ref<JumpPlatform> Platform(int row, int column) {
        return Manager()->PlatformCreator()->GetPlatform(row, column);
    }

    void Open(int wins, int thema = 0, CAT_TYPE cat = CAT_TYPE::strawberry) {
        auto state = SavedState::AfterTutorial().Game(GAME_TYPE::jump, wins);
        LaunchInto(*this, state.Set(DGameKeyBundle::JumpThemaIndex, thema), GAME_TYPE::jump, cat);
    }

    /// Up to the first jump of a course with two platforms a row, all stable unless the level says otherwise.
    void PlayLevel(DBJumpGameData level) {
        Open(1);
        level.id = 1;
        level.step = 12;
        level.platformCount2 = 100;
        // Done between the launch and the start of play. GetDBJumpGameData hands out a reference,
        // so the assignment changes the game's own table and not a copy.
        GameData::Instance()->GetDBJumpGameData(1) = level;
        WaitForPlay();
    }

    void WaitForPlay() {
        WaitUntil("play", [] { return Manager()->IsPlaying(); });
    }
    void WaitForLanding() {
        WaitUntil("the landing", [this] { return JumpBot::IsStanding(*this); });
    }
    void Jump(JumpBot::Side side) {
        // Returns once the cat stands again. A test that wants to look at the flight or the fall
        // calls JumpBot::Jump itself.
        JumpBot::Jump(*this, side);
        WaitForLanding();
    }
    void ClimbTo(int row) {
        // At least the row, not exactly the row: a flight that carries the cat past it still ends
        // the climb. If the cat is there already, no jump is made.
        JumpBot::ClimbUntil(*this, [=] { return Cat()->CurrentStep() >= row; });
    }
};

TEST_F(JumpGame, TheTutorialWaitsForOneJumpAndThenCountsDown) {
    Open(0);
    WaitForSound("jump_1_bubble");
    WaitSeconds(0.4);
    Shot("wand");
    WaitForSound("jump_1_bubble_step");
    WaitSeconds(0.6);
    ShotAtEachShape("cut_scene");

    WaitForSound("narr_kitten_49");
    WaitSeconds(6);
    ShotAtEachShape("tutorial");
    EXPECT_TRUE(Heard("jump_2_cat_guide"));
    EXPECT_FALSE(Heard("narr_kitten_40"));

    Jump(JumpBot::RIGHT);
    Jump(JumpBot::LEFT);  // too early
    WaitForSound("narr_kitten_50");
    // The first hop led to (1.5, 0). The second tap came before the countdown and must not have
    // moved the cat from there.
    EXPECT_EQ(Find("Player").world, Vec2(1.5, 0));
    EXPECT_EQ(Count("Blind") + Count("TutorialHand"), 0);
}

TEST_F(JumpGame, TheThemesTakeTurnsAndTheLastLevelCanBeWon) {
    constexpr int WINS = 30;
    Open(WINS, 1, CAT_TYPE::mint);
    const int goal = GameData::Instance()->DBJumpGameDataList().back().step - 1;
    for (const std::string thema : {"dessert", "cloud", "hill"}) {
        SCOPED_TRACE(thema);
        // Open has already started the first round. After a round Back leads to the world, where
        // there is no manager, and the next round is entered from there.
        if (!Manager()) Enter(*this, GAME_TYPE::jump, CAT_TYPE::orange);
        EXPECT_EQ(GameScene::GameInfoData().GameThema, thema);
        WaitForSound("jump_1_bubble_step");
        Shot(thema + "_cut_scene");
        WaitForPlay();
        WaitSeconds(1);
        Shot(thema + "_ground");
        for (const int row : {4, 16, 30}) {
            ClimbTo(row);
            Shot(fmt::format("{}_{}", thema, row));
        }
        ClimbTo(goal);
        WaitSeconds(1);
        Shot(thema + "_goal");
        EXPECT_EQ(Manager()->GAMESTATUS(), GAME_STATUS::SUCCESS);
        EXPECT_EQ(std::abs(Find("Player").world.x), 1.5f);
        EXPECT_EQ(Hearts(*this), 3);
        // Taking a coin or a donut makes one sound, so the sounds heard must agree with the result
        // and the score. ForgetHistory at the end of the round keeps the next one's counts apart.
        EXPECT_EQ(Manager()->GameResultData.coin, TimesHeard("jump_2_cat_coin"));
        EXPECT_EQ(Find("ScoreText").text, std::to_string(TimesHeard("jump_2_cat_donut")));

        Back();
        WaitForWorld(*this);
        ForgetHistory();
    }
}

TEST_F(JumpGame, ATouchBesideTheCatOrAnArrowKeyJumpsAndAFallIsCaught) {
    PlayLevel({.platformType1 = 100});
    Tap(PointOf("Climber") + Vec2(-40, -200));
    Press(Key::Right);  // in the air
    WaitForLanding();
    EXPECT_EQ(Find("Player").world, Vec2(-1.5, 0));
    Press(Key::Left);
    WaitForLanding();
    // The hop from (-1.5, 0) adds (-1.5, 2.25).
    EXPECT_EQ(Find("Player").world, Vec2(-3, 2.25));

    // The next place to the left, at x = -3 - 1.5 = -4.5, has no platform, so the cat falls and is
    // caught. Waiting for the landing here would miss the bubble.
    JumpBot::Jump(*this, JumpBot::LEFT);
    WaitForSound("jump_2_big_bubble_02");
    EXPECT_NEAR(Find("Player").world.x, -4.5, 0.1);
    WaitSeconds(0.5);
    Shot("bubble");
    Jump(JumpBot::RIGHT);  // in the bubble
    EXPECT_EQ(Hearts(*this), 2);
    // The column depends on the rescue and is asked of the cat; the row is fixed.
    EXPECT_EQ(Find("Player").world, Platform(2, Cat()->CurrentColumn())->Object()->Position());
}

TEST_F(JumpGame, APlatformBurstsOnlyUnderACatThatStays) {
    for (const int slowPercent : {100, 0}) {
        PlayLevel({.platformType2 = slowPercent});
        Jump(JumpBot::LEFT);
        WaitSeconds(1.5);
        Shot(fmt::format("bursting_{}", slowPercent));
        Jump(JumpBot::LEFT);
        // A second and a half on a platform costs no heart, with either value of platformType2.
        // Staying longer costs one, and the cat is then put down at the same height, 2.25, but at
        // x = 0 instead of -3.
        WaitSeconds(1.5);
        EXPECT_EQ(Hearts(*this), 3);

        WaitForSound("jump_2_cat_land");
        WaitSeconds(8);  // it was put down on a platform that holds
        EXPECT_EQ(Hearts(*this), 2);
        EXPECT_EQ(Find("Player").world, Vec2(0, 2.25));
        Quit();
        ForgetHistory();
    }
}

TEST_F(JumpGame, TheFlightFromATrampolineCannotBeSteeredEvenAfterARescue) {
    PlayLevel({.trampolineCount = 1});
    const bool isOnTheLeft = Platform(0, 1)->ItemIndex == JumpPlatform::Item::Trampoline;
    Shot("trampoline");
    Jump(isOnTheLeft ? JumpBot::RIGHT : JumpBot::LEFT);
    WaitForSound("jump_2_trampoline");
    Jump(JumpBot::LEFT);
    // Leaves time for a late fall to show before the row and the hearts are checked.
    WaitSeconds(5);
    EXPECT_EQ(Cat()->CurrentStep(), 3);
    EXPECT_EQ(Hearts(*this), 2);
}

TEST_F(JumpGame, TheGoalShowsTheBoxOfTheToyThatIsWonOrAStar) {
    for (const bool isToyDue : {true, false}) {
        SavedState state = isToyDue ? SavedState::AfterTutorial() : SavedState::EverythingOwned();
        LaunchInto(*this, state.Game(GAME_TYPE::jump, 1), GAME_TYPE::jump);
        // A reference to the live list, so its size after the climb includes a toy won on the way.
        // The old size is copied for comparison.
        const auto& toys = UserControl::UserData().ContentSelectData.ToyDataList;
        const size_t owned = toys.size();
        WaitForPlay();
        const std::string box = fmt::format("box_{}", Manager()->GiftBoxIndex());
        ClimbTo(Manager()->dbJumpGameData().step);
        WaitSeconds(1);

        EXPECT_THAT(Find(isToyDue ? "Reward/GiftBox" : "Reward/Star").sprite.value(),
                    testing::EndsWith(isToyDue ? box : "star_happy"));
        EXPECT_THAT(Find("Goal").sprite.value(), testing::EndsWith(isToyDue ? box : "goal"));
        // isToyDue counts as 1 or 0: one toy more if one was due, otherwise none.
        EXPECT_EQ(toys.size(), owned + isToyDue);
        EXPECT_EQ(GameScene::GameInfoData().RewardBoxIndex, isToyDue ? toys.back().id : -1);
        Quit();
    }
}

}  // namespace
