/*
 * Plays the run mini-game as a child would and reads back lives, score, coins, sounds and
 * pictures. The fixture launches the game from a saved state, gets past the tutorial if there is
 * one, and puts things on the course relative to the cat, so a test can build the situation it
 * needs instead of waiting for one. Other tests leave the course as it is and let a bot play it
 * through. Game and cat are looked up through the manager's instance, so a game must have been
 * opened before anything is placed or measured.
 */
#include <set>

#include <gmock/gmock.h>

#include "data/user_control.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/run_bot.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/items/run_item.h"
#include "minigames/run/run_game_manager.h"
#include "minigames/run/run_player_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace Tuvani::Velvetpaw::RunGame;
using namespace MiniGames;
using namespace run_bot;

namespace {

class RunJourney : public Journey {
protected:
    // Looked up afresh on each call and never kept, so a test that quits and opens another game
    // does not hold on to the old manager. Being static, it can also be called from lambdas that
    // capture nothing.
    static Ref<RunGameManager> Game() { return RunGameManager::instance(); }
    static Ref<RunPlayerController> Cat() { return Game()->RunPlayerController(); }

    // The theme goes in through the same stored preference that a win moves on, so the launch
    // finds it as if earlier play had left it there.
    void Open(int wins, int thema = 0, CAT_TYPE cat = CAT_TYPE::lemon) {
        LaunchInto(*this, SavedState::AfterTutorial().Game(GAME_TYPE::run, wins).Set("velvetpaw_runindex", thema),
                   GAME_TYPE::run, cat);
    }

    // The tutorial loop does nothing when the game opens in another status, so callers need not
    // know whether their number of wins brings a tutorial. On return the course is running and the
    // cat can be hurt at once.
    void OpenAndStart(int wins, int thema = 0) {
        Open(wins, thema);
        WaitFor("Runner");
        while (Game()->GAMESTATUS() == GAME_STATUS::TUTORIAL) PlayAMoment(*this);
        WaitUntil("the start", [] { return Game()->IsPlaying(); });
    }

    /// Puts a thing on the course, so far ahead of the cat and so high above its middle.
    Ref<SceneObject> Place(RUNOBJECT_TYPE type, Vec2 ahead, int index = 0) {
        return Game()->RunObjectCreator()->InstantiateItem(Cat()->Object()->Position() + ahead, type, index);
    }

    // Lets the cat run into the item instead of setting the state directly, so the pick-up itself
    // is exercised too. On return the power-up is active, but a little of its time may have gone.
    void Give(PowerUp powerUp) {
        Place(RUNOBJECT_TYPE::ITEM, {1, 0}, static_cast<int>(powerUp));
        WaitUntil("the power-up", [=] { return Cat()->Has(powerUp); });
    }

    // Call it after the jump has been counted. With a jump count of 0 the first check already ends
    // the wait and gives just the present height. The comma expression takes the height before it
    // looks at the count, so the frame of the landing is included.
    float HighestPoint() {
        float highest = 0;
        WaitUntil("the landing", [&] { return highest = std::max(highest, Height(*this)), Cat()->JumpCount() == 0; });
        return highest;
    }

    /// Plays well to the result popup, with a picture every few seconds.
    void Finish() {
        // Integer division numbers the pictures: frames 240 to 479 give 1, frame 480 gives 2. The
        // assignment inside the call to Shot keeps a number from being used twice. The limit of 60
        // * 240 frames ends a game that never reaches its result.
        for (int shots = 0; !IsWon(*this); PlayAMoment(*this)) {
            ASSERT_EQ(Game()->Life(), 3);
            ASSERT_LT(Frame(), 60 * 240);
            if (Frame() / 240 > shots) Shot(fmt::format("play_{:02}", shots = Frame() / 240));
        }
    }
};

TEST_F(RunJourney, TheTutorialWaitsForThreeTapsAndLeadsIntoTheFirstCourse) {
    Open(0);
    WaitForSound("narr_kitten_44");
    Shot("cut_scene_0");
    WaitForSound("run_1_cat_jelly");
    Shot("cut_scene_1");
    for (int lesson = 0; lesson < 3; ++lesson) {
        WaitFor("LessonHand");
        // Standing idle for three seconds shows that the lesson waits for the tap and does not
        // move on by itself.
        WaitSeconds(3);
        Shot(fmt::format("lesson_{}", lesson));
        // Compares two truths: in the first two lessons the cat must be no higher than 1, and in
        // the third it must be above 1, because that lesson stops it in mid-air to teach the
        // second jump.
        EXPECT_EQ(Height(*this) > 1, lesson == 2);
        Jump(*this);
        EXPECT_FALSE(Sees("LessonHand"));
    }
    // At least one of the four belongs to the cut scene, where the same sound was awaited before
    // the first lesson.
    EXPECT_EQ(TimesHeard("run_1_cat_jelly"), 4);
    EXPECT_EQ(Game()->GameResultData.score1, 1);
    WaitForSound("narr_kitten_47");
    WaitSeconds(5);
    ShotAtEachShape("running");

    // A child who never taps again wins too.
    WaitForSound("run_2_particle", 60);
    WaitSeconds(0.7);
    Shot("finish");
    EXPECT_TRUE(Sees("Gift"));
    EXPECT_NEAR(Cat()->Object()->LocalPosition().x, 3, 0.01);
    EXPECT_GT(Game()->GameResultData.score1, 50);
    EXPECT_EQ(Game()->Life(), 3);
    EXPECT_EQ(Prefs::GetInt("velvetpaw_runindex", 0), 1);
}

TEST_F(RunJourney, ASecondTapAFifthOfASecondLaterJumpsHigherAndAThirdDoesNothing) {
    OpenAndStart(1);
    WaitSeconds(0.6);
    Jump(*this);
    // The measured single jump is the yardstick for the double jump below, so that comparison does
    // not rest on a second fixed height.
    const float single = HighestPoint();
    EXPECT_NEAR(single, 2.3, 0.1);

    WaitSeconds(0.1);
    // Drops the sound of the single jump, so the count below covers just the three taps.
    ForgetHistory();
    for (int tap = 0; tap < 3; ++tap) {
        const int pressed = Frame();
        Tap("TouchField/JumpButton");
        // A tap may use up frames itself, so these are taken off the wait. If it took 3 frames, 9
        // remain, and the presses stay 12 frames apart.
        WaitFrames(12 - (Frame() - pressed));
    }
    EXPECT_EQ(TimesHeard("run_2_cat_jump"), 2);
    EXPECT_GT(HighestPoint(), single + 0.4f);
}

TEST_F(RunJourney, ABigObstacleForgivesAnEarlyAndALateTap) {
    OpenAndStart(0);
    // The distance is that between cat and obstacle at the moment of the tap: 3.7 is a jump made
    // too soon, 1.3 one made almost too late. The two seconds afterwards bring the cat down again
    // before the next obstacle is placed.
    for (const float ahead : {3.7f, 1.3f}) {
        Place(RUNOBJECT_TYPE::OBSTACLE_BIG, {ahead, 0});
        Jump(*this);
        WaitSeconds(2);
        EXPECT_EQ(Game()->Life(), 3) << ahead;
    }
}

TEST_F(RunJourney, ACatHurtInTheAirRunsOnAfterLanding) {
    OpenAndStart(1, 1);
    // At 0.8 the obstacle is too near to be cleared, so the cat is hit just after it has left the
    // ground.
    Place(RUNOBJECT_TYPE::OBSTACLE_BIG, {0.8f, 0});
    Jump(*this);
    WaitForSound("run_2_cat_crush", 1);
    WaitFrames(10);
    Shot("hurt");
    // The course stands still while the cat is hurt. The checks after the next wait make sure that
    // this does not last.
    EXPECT_EQ(Game()->GameSpeed(), 0);
    WaitSeconds(1.5);
    EXPECT_EQ(Hearts(*this), 2);
    EXPECT_EQ(Cat()->RunStatus(), RunPlayerController::RUN_STATUS::RUN);
    EXPECT_EQ(Game()->GameSpeed(), RunGameManager::GameSpeedDefault);
}

TEST_F(RunJourney, AJumpCutShortByAContinueLeavesTheCatOnTheGround) {
    OpenAndStart(1);
    MiniGameBot::Of(GAME_TYPE::run).playUntilLost(*this);
    WatchAdvert(*this);
    WaitUntil("the frame in which play goes on", [] { return Game()->IsPlaying(); });
    // Called directly, because the jump has to fall in the very frame in which play resumes, and a
    // tap on the screen could arrive later.
    Cat()->OnJump();
    ASSERT_EQ(Cat()->JumpCount(), 1);
    WaitFrames(2);
    // Proves that the jump really was cut short after two frames. Without this the height check at
    // the end would also pass after an ordinary jump and landing.
    ASSERT_EQ(Cat()->JumpCount(), 0);
    WaitSeconds(1.5);
    EXPECT_NEAR(Height(*this), 0, 0.05);
}

TEST_F(RunJourney, TheBackKeyLeadsHomeFromMidAirFromMagicAndFromTheFinishWhichKeepsItsWin) {
    Open(0);
    for (int lesson = 0; lesson < 2; ++lesson) WaitFor("LessonHand"), Jump(*this);
    // The third lesson holds the cat in the air, so this is the way out from mid-air.
    WaitFor("LessonHand");
    BackOut(*this);
    Quit();

    OpenAndStart(1);
    Give(PowerUp::Pompitto);
    Place(RUNOBJECT_TYPE::OBSTACLE_BIG, {9, 0});
    WaitForSound("run_2_item_pompitto_wand", 2);
    BackOut(*this);

    // Enters again without a new saved state, so the count checked at the end carries over from
    // the round before.
    Enter(*this, GAME_TYPE::run);
    while (!Heard("run_2_cat_foot")) PlayAMoment(*this);
    BackOut(*this);
    // The state was launched with 1. The round left during the magic adds nothing, and the one
    // left at the finish adds 1 although its result was never shown.
    EXPECT_EQ(UserControl::UserData().miniGameData.GetPlayCount(GAME_TYPE::run), 2);
}

TEST_F(RunJourney, TheCatJumpsUpThroughAPlatformLandsOnItAndDropsOffItsEnd) {
    OpenAndStart(1);
    Place(RUNOBJECT_TYPE::PLATFORM, {1, 0.75f});
    Place(RUNOBJECT_TYPE::PLATFORM, {4, 0.75f});
    Jump(*this);
    // Used just as a wait for the landing; the height it gives is dropped. That the cat then
    // stands at about 1.75 and not at 0 shows that it landed on the platform.
    HighestPoint();
    EXPECT_NEAR(Height(*this), 1.75, 0.1);
    WaitSeconds(1.2);
    EXPECT_NEAR(Height(*this), 0, 0.05);
}

TEST_F(RunJourney, ABoxSpraysTenJelliesThatCanAllBeCaught) {
    OpenAndStart(1, 2);
    Place(RUNOBJECT_TYPE::BOX, {1, 0});
    WaitSeconds(0.5);
    Shot("spray");
    WaitSeconds(2.4);
    // The cat never jumps here, so the ten jellies have to come down within reach of a cat that
    // merely runs.
    EXPECT_EQ(Game()->GameResultData.score1, 10);
}

TEST_F(RunJourney, ABigJellyOrAPowerUpOfAnIndexBeyondItsTableStillRuns) {
    OpenAndStart(1, 2);
    const auto pink = Place(RUNOBJECT_TYPE::JELLY_BIG, {2, 0}, 1);
    EXPECT_THAT(pink->GetComponentInChildren<Sprite>()->picture.Name(), testing::EndsWith("_jelly_pink"));
    // Covers the first index past the colours, a negative one and one far outside. The jelly must
    // still appear, without a picture, and can be caught.
    for (const int index : {3, -1, 1000}) {
        const auto jelly = Place(RUNOBJECT_TYPE::JELLY_BIG, {2.5f, 0}, index);
        EXPECT_FALSE(jelly->GetComponentInChildren<Sprite>()->picture) << index << ": a name without a colour word";
    }
    for (const int index : {4, -1, 1000}) {
        const auto item = Place(RUNOBJECT_TYPE::ITEM, {3, 0}, index);
        EXPECT_EQ(item->GetComponentInChildren<SkeletonAnimation>()->AnimationName(), "") << index;
    }
    WaitSeconds(2);
    // The pink one and the three without a picture make 4.
    EXPECT_EQ(Game()->GameResultData.score1, 4) << "each jelly is caught";
    for (const PowerUp powerUp : {PowerUp::Giant, PowerUp::Pompitto, PowerUp::Magnet, PowerUp::Speed}) {
        EXPECT_FALSE(Cat()->Has(powerUp));
    }
}

TEST_F(RunJourney, PompittoTurnsObstaclesIntoJellies) {
    OpenAndStart(1, 1);
    Give(PowerUp::Pompitto);
    Place(RUNOBJECT_TYPE::OBSTACLE_BIG, {9, 0});
    WaitForSound("run_2_item_pompitto_wand", 2);
    WaitFrames(5);
    Shot("magic");
    WaitForSound("run_2_change_jelly_02", 1);
    WaitSeconds(2.2);
    // Counted from a score of 0 on a course where nothing else was placed, so these points stem
    // from the changed obstacle.
    EXPECT_EQ(Game()->GameResultData.score1, 6);
    WaitUntilGone("Pompitto", 4);
    WaitUntilGone("Missiles/*", 2);
    EXPECT_EQ(Game()->Life(), 3);
}

TEST_F(RunJourney, TheMagnetPullsInWhatIsOutOfReach) {
    OpenAndStart(1, 2);
    Give(PowerUp::Magnet);
    // Three units above its middle is out of reach for a cat that does not jump, so the coin can
    // only arrive by the magnet.
    Place(RUNOBJECT_TYPE::COIN, {6, 3});
    WaitSeconds(1);
    Shot("magnet");
    WaitSeconds(1);
    EXPECT_EQ(Game()->GameResultData.coin, 1);
}

TEST_F(RunJourney, ASecondPowerUpOfAKindOnlyRenewsItsFiveSeconds) {
    OpenAndStart(0);
    Give(PowerUp::Magnet);
    WaitSeconds(3);
    Place(RUNOBJECT_TYPE::ITEM, {1, 0}, static_cast<int>(PowerUp::Magnet));
    // By now 7.8 seconds have passed since the first magnet, but less than 5 since the second was
    // picked up. The aura must still be there and then go within half a second; if times added up,
    // it would stay on for longer.
    WaitSeconds(4.8);
    EXPECT_TRUE(Sees("MagnetAura"));
    WaitUntilGone("MagnetAura", 0.5);
    EXPECT_EQ(TimesHeard("run_2_item_margnet"), 1);
}

TEST_F(RunJourney, AGiantOrAFastCatKnocksObstaclesAwayForFiveSeconds) {
    OpenAndStart(1);
    for (const PowerUp powerUp : {PowerUp::Giant, PowerUp::Speed}) {
        // Otherwise the knock heard in the giant's round would satisfy the wait in the round of
        // the fast cat.
        ForgetHistory();
        Give(powerUp);
        Place(RUNOBJECT_TYPE::OBSTACLE_SMALL, {4, 0}, 1);
        WaitForSound("run_2_villain_knock", 2);
        WaitFrames(8);
        Shot(powerUp == PowerUp::Giant ? "giant" : "speed");
        EXPECT_EQ(Game()->GameSpeed() == RunGameManager::GameSpeedBoost, powerUp == PowerUp::Speed);
        WaitUntil("its end", [=] { return !Cat()->Has(powerUp); }, 10);
    }
    EXPECT_EQ(Game()->GameSpeed(), RunGameManager::GameSpeedDefault);
    EXPECT_EQ(Game()->Life(), 3);
}

TEST_F(RunJourney, APieceRepeatsItsMarkersAndMeasuresItsThings) {
    struct Case {
        PatternDataParse entry;
        int wins;
        size_t things;
        float length;
    };
    using enum PATTERN_TYPE;
    // Fields that are not named keep their defaults. The gold rows show that the same pattern
    // grows with the wins: 25 things after 10, 35 after 20 and 50 after 21.
    const Case cases[] = {
        {{.pattern = a0, .count = 3}, 0, 3, 6.5f},
        {{.pattern = a1, .count = 1}, 0, 1, 6},
        {{.pattern = gold}, 10, 25, 8},
        {{.pattern = gold}, 20, 35, 9.5f},
        {{.pattern = gold}, 21, 50, 11.75f},
    };
    OpenAndStart(0);
    const Ref<SceneObject> course = Game()->RunObjectCreator()->Object();
    for (const auto& [entry, wins, things, length] : cases) {
        SCOPED_TRACE(fmt::format("{} after {} wins", entry.pattern, wins));
        // Changes the count in the running game, which spares a new launch for each row.
        Game()->GameResultData.playCount = wins;
        const auto patterns = course->GetComponentsInChildren<PatternData>(Include::Inactive);
        const auto pattern = *std::ranges::find(patterns, entry.pattern, [](auto each) { return each->PatternType; });
        const auto piece = Instantiate(pattern, course, Keep::World);
        piece->Object()->SetActive(true);
        // The order matters: the setup gets three frames to run before the items are created, and
        // these get eight more before they are counted.
        piece->Run(piece->PatterSetup(entry));
        WaitFrames(3);
        piece->Run(piece->CreateItem());
        WaitFrames(8);
        EXPECT_EQ(piece->Object()->GetComponentsInChildren<RunItem>().size(), things);
        EXPECT_NEAR(piece->Length(), length, 0.001);

        piece->DestroyPatternObjects();
        // Rebuilds the piece after its things were destroyed. For a moment it holds one marker for
        // each thing, and these have to disappear by themselves.
        piece->Run(piece->CoInit());
        WaitSeconds(0.2);
        EXPECT_EQ(piece->Object()->ChildCount(), things);
        WaitUntil("its working markers to go", [&] { return piece->Object()->ChildCount() == 0; }, 4);
    }
}

class RunFixedCourse : public RunJourney, public testing::WithParamInterface<int> {};

TEST_P(RunFixedCourse, IsFinishedWithoutAScratch) {
    // The parameter serves as the number of wins and as the theme. With 0 the game begins with the
    // tutorial, which the bot in Finish plays through as well.
    Open(GetParam(), GetParam());
    Finish();
}

// The empty prefix is allowed by GoogleTest and leaves the names as
// RunFixedCourse.IsFinishedWithoutAScratch/0 to /2.
INSTANTIATE_TEST_SUITE_P(, RunFixedCourse, testing::Values(0, 1, 2));

// The end of the course is watched in every status, so it must lie far enough past the last obstacle that a cat that
// loses its last life there is stopped before the end reaches it.
TEST_F(RunJourney, AFixedCourseIsLostOnItsLastObstacleWithTheLastLife) {
    for (const int course : {1, 2}) {
        SCOPED_TRACE(course);
        OpenAndStart(course, course);
        const auto obstacles = FindAll("ObjectPivot/Obstacle*");
        // Picks the obstacle furthest to the right. The loop below reads the position from the
        // object again each time, since the distance to the cat shrinks as it runs.
        const auto last = std::ranges::max(obstacles, {}, [](const auto& obstacle) { return obstacle.world.x; });
        Game()->OnHit();
        Game()->OnHit();
        ASSERT_EQ(Game()->Life(), 1);
        while (last.object->Position().x - Find("Runner").world.x > 4) PlayAMoment(*this);
        // The bot stopped playing 4 units before the obstacle, so the cat runs into it. Either
        // outcome ends the wait, and the three seconds after it give a belated win time to show
        // up.
        WaitUntil("the end", [this] { return IsLost(*this) || IsWon(*this); }, 20);
        WaitSeconds(3);
        EXPECT_TRUE(IsLost(*this));
        EXPECT_FALSE(IsWon(*this));
        Quit();
    }
}

TEST_F(RunJourney, LongDrawnCoursesHoldEveryPatternAndAreFinishedWithoutAScratch) {
    std::set<PATTERN_TYPE> met;
    for (const int wins : {3, 5, 7, 11, 21, 4}) {
        SCOPED_TRACE(wins);
        // Has to be set before the launch. With a fixed seed the same pieces are drawn each time,
        // so the six games together can be relied on to meet every pattern.
        options.engine.seed = wins;
        OpenAndStart(wins, wins % 3);
        const auto pieces = FindAll(With("PatternData"));
        EXPECT_EQ(pieces.size(), wins == 5 ? 22 : wins == 7 ? 27 : 32);
        for (const auto& piece : pieces) met.insert(piece.object->GetComponent<PatternData>()->PatternType);
        MiniGameBot::Of(GAME_TYPE::run).playUntilWon(*this);
        EXPECT_EQ(Game()->Life(), 3);
        EXPECT_GT(Game()->GameResultData.coin, 0);
        Quit();
    }
    // The set ignores repeats. The numeric value of stage0 stands for the number of patterns
    // listed before it, so a new drawable pattern belongs in front of it.
    EXPECT_EQ(met.size(), static_cast<size_t>(PATTERN_TYPE::stage0));
}

}  // namespace
