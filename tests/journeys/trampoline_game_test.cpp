/*
 * Checks the trampoline game from its tutorial to its results, mostly by letting the bot play up
 * to a chosen moment and then looking at hearts, score, time scale and widths. Rare situations are
 * set up by hand: the tests overwrite the level's data, refill the air, or pop a balloon directly.
 * Level data must be replaced before balloons are created or popped for it to count. Time scale is
 * global, so several tests check that it is back to 1 after a fall or on leaving.
 */
#include <set>

#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/trampoline_bot.h"
#include "minigames/trampoline/trampoline_balloon.h"
#include "minigames/trampoline/trampoline_balloon_creator.h"
#include "minigames/trampoline/trampoline_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace MiniGames;
using TrampolineBot::MissUntil;
using TrampolineBot::PlayUntil;

namespace {

class TrampolineGame : public Journey {
protected:
    void Open(int wins, CAT_TYPE cat = CAT_TYPE::strawberry) {
        LaunchInto(*this, SavedState::AfterTutorial().Game(GAME_TYPE::trampoline, wins), GAME_TYPE::trampoline, cat);
    }

    void OpenAndWaitForPlay(int wins) {
        Open(wins);
        // This line of speech marks the start of real play; in the tutorial test it comes after
        // the lesson.
        WaitForSound("narr_kitten_58");
    }

    static Ref<TrampolineGameManager> Game() { return TrampolineGameManager::instance(); }
    std::vector<Ref<TrampolineBalloon>> Air() { return Get<TrampolineBalloonCreator>()->BalloonList(); }
    float TrampolineX() { return Find("Trampoline").world.x; }
    float MatWidth() { return Get<TrampolineController>()->HitCol()->Bounds().Size().x; }

    /// Swaps the balloons for these items, followed by ordinary ones.
    void FillAir(int wide, int slow, int count) {
        // Replaces the whole level, not just these fields. The 99 balloons put the win out of
        // reach, so popping a few items cannot end the game.
        Game()->DBTrampolineGameData = {
            .balloonCount = 99, .balloonAppearCount = count, .itemwideCount = wide, .itemslowCount = slow};
        Get<TrampolineBalloonCreator>()->Release();
        Get<TrampolineBalloonCreator>()->CreateBalloon();
    }
};

TEST_F(TrampolineGame, TheTutorialWaitsForADragToTheLeftAndScoresNothing) {
    Open(0);
    WaitFor("DragHand");
    const Vec2 cat = Find("Player").world;
    // A drag to the right comes first and must change nothing: trampoline and cat stay where they
    // are. Only the drag to the left below sets the lesson going.
    Drag(Vec2(640, 600), Vec2(900, 600));
    WaitSeconds(1);
    Shot("hand");
    EXPECT_EQ(TrampolineX(), 0);
    EXPECT_NEAR(Find("Player").world.y, cat.y, 0.1);

    Drag(Vec2(640, 600), Vec2(400, 600));
    WaitForSound("narr_kitten_67_edit");
    WaitSeconds(2.9);
    EXPECT_EQ(TimesHeard("tram_2_balloon_pop"), 2);
    EXPECT_EQ(Find("Bouncer").animation, "game04_trampoline/idle");
    // Two balloons did pop, but neither reward sound was heard.
    EXPECT_FALSE(Heard("tram_2_get_star") || Heard("tram_2_get_coin"));

    WaitForSound("narr_kitten_58");
    // 100 pixels to the right are one unit in the world, which is where the trampoline has to
    // stand.
    Drag(Vec2(640, 600), Vec2(740, 600), 0.2);
    WaitSeconds(0.3);
    EXPECT_NEAR(TrampolineX(), 1, 0.05) << "it no longer follows the cat";
    EXPECT_EQ(Hearts(*this), 3);
}

TEST_F(TrampolineGame, TheThemesTakeTurnsAndTheLastLevelCanBeWonInEach) {
    for (const auto& [thema, cat] :
         {std::pair{"forest", CAT_TYPE::strawberry}, {"sea", CAT_TYPE::orange}, {"space", CAT_TYPE::pompitto}}) {
        SCOPED_TRACE(thema);
        Open(30, cat);
        WaitSeconds(1.8);
        Shot(fmt::format("{}_film", thema));
        // Stops in mid-play for the picture and the skins, then the same game is played on to its
        // win.
        PlayUntil(*this, [] { return Game()->GameResultData.score1 >= 7; });
        Shot(thema);
        EXPECT_EQ(Find("Mat").skin, thema);
        EXPECT_EQ(Find("Bouncer").skin, ToString(cat));
        EXPECT_EQ(Game()->DBTrampolineGameData.id, 9);

        PlayUntil(*this, [this] { return IsWon(*this); });
        EXPECT_EQ(Game()->GameResultData.score1, Game()->DBTrampolineGameData.balloonCount);
        EXPECT_EQ(Hearts(*this), 3);
        EXPECT_EQ(Count(With("TrampolineBalloon")), 0);
        Quit();
    }
}

TEST_F(TrampolineGame, ItemsComeAtTheirPointsAndNoTwoBalloonsShareAnArea) {
    using enum TrampolineBalloonType;
    OpenAndWaitForPlay(1);
    const auto creator = Get<TrampolineBalloonCreator>();
    // Six balloons are asked for, but the checks below expect five a round, one to each area,
    // which makes 15 types over three rounds.
    Game()->DBTrampolineGameData = {
        .balloonAppearCount = 6, .itemwideCount = 2, .itemwidePoint = 3, .itemslowCount = 1, .itemslowPoint = 3};
    creator->Release();
    creator->Init();

    std::vector<TrampolineBalloonType> types;
    for (int round = 0; round < 3; ++round) {
        creator->CreateBalloon();
        std::set<int> areas;
        for (const auto& each : Air()) {
            types.push_back(each->BalloonType());
            areas.insert(each->Area());
        }
        EXPECT_EQ(areas.size(), 5u);
        // Empties the air so that the next round starts with its areas free again.
        creator->Release();
    }
    std::vector expected(15, balloon);
    // Counted over all rounds: index 4 is the last balloon of the first round, 5 the first of the
    // second, and 7 the third of the second.
    expected[4] = expected[7] = itemwide;
    expected[5] = itemslow;
    EXPECT_EQ(types, expected);
}

TEST_F(TrampolineGame, ItemsWorkForTheirTimeAndTheAirIsToppedUpAfterThem) {
    OpenAndWaitForPlay(1);
    const float usualWidth = MatWidth();
    // Both balloons are items, so any balloon seen after they are popped is a new one.
    FillAir(1, 1, 2);
    // Air returns a copy of the list, so popping may change the creator's own list during the
    // loop.
    for (const auto& item : Air()) Game()->PopBalloon(item);
    WaitSeconds(1.6);
    ShotAtEachShape("items");
    EXPECT_GT(Count(With("TrampolineBalloon")), 0);
    EXPECT_NEAR(MatWidth(), 1.5f * usualWidth, 0.05);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.7f);

    WaitUntil("the slow item's end", [] { return Time::Scale() == 1; }, 6);
    // The wide item outlasts the slow one: the mat is still wider after 0.8 seconds and has its
    // usual width after 1.2.
    WaitSeconds(0.8);
    EXPECT_GT(MatWidth(), usualWidth);
    WaitSeconds(0.4);
    EXPECT_FLOAT_EQ(MatWidth(), usualWidth);
}

TEST_F(TrampolineGame, AFallEndsBothItemsAndLeavingEndsTheSlowMotion) {
    OpenAndWaitForPlay(1);
    const float usualWidth = MatWidth();
    FillAir(1, 2, 3);
    Game()->PopBalloon(Air().front());
    // Air is asked again, so this pops whatever is first after the first pop.
    Game()->PopBalloon(Air().front());
    MissUntil(*this, [this] { return Hearts(*this) == 2; });
    // Looked at as soon as the heart is lost, with no wait, so the fall itself must end both
    // items.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(MatWidth(), usualWidth);
    WaitSeconds(0.8);
    Shot("fallen");

    FillAir(0, 9, 1);
    Game()->PopBalloon(Air().front());
    WaitFrames(3);
    // Without slow motion at this point the check after leaving would pass and prove nothing.
    ASSERT_LT(Time::Scale(), 1);
    Back();
    WaitForWorld(*this);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TrampolineGame, AContinueRefillsAnEmptySky) {
    OpenAndWaitForPlay(9);
    MissUntil(*this, [this] { return IsLost(*this); });
    // Clears the sky while the game is lost, so that the balloons counted after the advert must
    // come from the continue.
    Get<TrampolineBalloonCreator>()->AllBalloonPop();
    WatchAdvert(*this);
    WaitUntil("play", [] { return Game()->IsPlaying(); });
    EXPECT_EQ(std::ssize(Air()), Game()->DBTrampolineGameData.balloonAppearCount);
}

TEST_F(TrampolineGame, AWinJustAboveTheGroundAndFarFromTheTrampolineStillEnds) {
    OpenAndWaitForPlay(1);
    // The bot keeps the trampoline 5 from the centre on the side away from the cat. This stops it
    // just before the fall is counted, which the three hearts confirm.
    MissUntil(*this, [this] { return std::abs(TrampolineX()) > 4 && Find("Player").world.y < -2.5f; });
    ASSERT_EQ(Hearts(*this), 3);
    // With a goal of 0, the next pop wins, whatever the score.
    Game()->DBTrampolineGameData.balloonCount = 0;
    Game()->PopBalloon(Air().front());
    WaitUntil("the result", [this] { return IsWon(*this); }, 5);
    EXPECT_EQ(Hearts(*this), 3);
}

TEST_F(TrampolineGame, TheWallsAndTheTrampolinesReachFollowTheWindow) {
    OpenAndWaitForPlay(1);
    Resize(1560, 720);
    WaitFrames(3);
    // A hundred pixels make a unit at this height, so 1560 pixels reach 7.8 to each side. The
    // trampoline stops one unit short of the wall, at 6.8.
    EXPECT_NEAR(Find("WallRight").world.x, 7.8, 0.01);
    Drag(Vec2(40, 600), Vec2(1000, 600), 0.1);
    WaitSeconds(0.2);
    EXPECT_NEAR(TrampolineX(), 6.8, 0.05);

    Resize(1024, 768);
    WaitSeconds(0.2);
    // In a 4:3 window the view keeps 12.8 units of width and grows to 9.6 in height, hence 6.4 and
    // 4.8. The trampoline is brought in to 5.4 without another drag.
    EXPECT_NEAR(Find("WallLeft").world.x, -6.4, 0.01);
    EXPECT_NEAR(Find("WallTop").world.y, 4.8, 0.01);
    EXPECT_NEAR(TrampolineX(), 5.4, 0.05);
}

TEST_F(TrampolineGame, ACatThatFliesOnAfterTheBackKeyWinsNothing) {
    OpenAndWaitForPlay(1);
    Game()->DBTrampolineGameData.balloonCount = 0;
    Back();
    // The winning pop comes after the key, while the game is still on its way out. The count must
    // stay at the one win it was opened with.
    Game()->PopBalloon(Air().front());
    WaitForWorld(*this);
    EXPECT_FALSE(GameScene::GameInfoData().GameCompleted);
    EXPECT_EQ(UserControl::UserData().miniGameData.GetPlayCount(GAME_TYPE::trampoline), 1);
}

}  // namespace
