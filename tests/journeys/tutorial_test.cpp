/*
 * Plays the lessons of a new player by taps and drags, and checks that they lead to the same
 * finished house even when they are cut short or disturbed. The fixture adds waiting, interrupting
 * and a final check to the journey's own steps. A test starts either at the logo or, through
 * OpenHouse, from a saved state close to the lesson it is about. Progress is read from LessonsDone
 * and from the level of the orange cat, while PlayUntil takes lesson steps until a condition
 * holds.
 */
#include <random>

#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/touch_steps.h"
#include "journeys/tutorial_steps.h"
#include "journeys/world_steps.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_model.h"
#include "world/touch/content_select_touch_manager.h"
#include "world/tutorial/content_select_tutorial.h"

using namespace Tuvani::Velvetpaw;
using namespace tutorial_steps;
using namespace world_steps;
using enum CAT_TYPE;

class Tutorial : public Journey {
protected:
    /// Both presents are open, and the second cat is about to grow.
    static SavedState BeforeCombining() {
        // Two lessons are counted, so the house goes on with the third. The state is returned by
        // value, and a test can chain its own changes onto it.
        return SavedState().Cat(strawberry).Cat(sherbet, BABY_LEVEL).Toy(TOY_TYPE::combine).LessonsDone(2);
    }

    // Unlike a plain wait, this keeps taking lesson steps, so it suits things that appear only
    // after the player has acted.
    void PlayUntilSeen(const Selector& selector) {
        PlayUntil(*this, "what was expected", [&] { return Count(selector) > 0; });
    }

    // A sound that is already in the history ends this at once. To wait for a second occurrence of
    // the same key, call ForgetHistory first.
    void PlayUntilHeard(const std::string& key) {
        PlayUntil(*this, key, [&] { return Heard(key); });
    }

    // No lesson step is taken during the wait, so the lesson stays where it is and the picture
    // shows what the game does by itself.
    void Linger(const std::string& shot, double seconds = 1) {
        WaitSeconds(seconds);
        ShotAtEachShape(shot);
    }

    /// Everything that the lessons give is there, and the cats live their own lives.
    void ExpectGraduated() {
        WaitSeconds(2);
        auto& user = UserControl::UserData();
        // The count stops at 3. The fourth lesson ends with the orange cat being grown, not with a
        // higher number.
        EXPECT_EQ(LessonsDone(), 3);
        EXPECT_FALSE(ContentSelectTutorial::IsTutorial());
        for (const auto game : {GAME_TYPE::run, GAME_TYPE::jump}) EXPECT_TRUE(user.miniGameData.Confirm(int(game)));
        for (const auto toy : {TOY_TYPE::combine, TOY_TYPE::cushion, TOY_TYPE::dressroom}) {
            // Owned toys are looked up by the id of their table row, not by their type.
            EXPECT_TRUE(user.ContentSelectData.ConfirmToyItem(GameData::Instance()->GetDBToyData(toy).id));
        }
        for (const char* element : {"CatButton", "GameButton", "Jelly", "CoinBox"})
            EXPECT_TRUE(Sees(element)) << element;
        for (const auto type : {pompitto, strawberry, sherbet, orange}) {
            // Each cat is measured from where it stands when its turn comes. It has to get more
            // than half a unit away, so a walk from x = 1 to 1.6 counts and one to 1.4 does not.
            // Cats may rest for long, hence the generous limit.
            const Vec2 start = Find(Cat(type)).world;
            WaitUntil(ToString(type) + " to move", [&] { return Length(Find(Cat(type)).world - start) > 0.5f; }, 90);
        }
    }

    // Whichever way is taken, EnterHouse leads back into the house, so the caller can go on with
    // the lessons at once.
    void Interrupt(bool byBackKey) {
        if (byBackKey) {
            // It takes more than one press from another scene, or while one loads.
            for (int i = 0; i < 60 && Scene() != GameData::HomeScene; ++i) {
                // Sixty presses, a quarter of a second apart, give the game about 15 seconds to
                // reach the home scene. The loop does not fail by itself when they run out;
                // EnterHouse then has to manage from wherever the game is.
                Back();
                WaitSeconds(0.25);
            }
        } else {
            Restart();
        }
        EnterHouse(*this);
    }
};

// One unbroken run, whose checks depend on their order: the lesson count goes from 1 to 3 and the
// coins from 10 to 5 along the way. A check that is moved behind the next PlayUntil may look at a
// state that has already passed.
TEST_F(Tutorial, LeadsANewPlayerFromTheLogoToThreeGrownCats) {
    Launch();
    EnterHouse(*this);
    Shot("1_welcome");
    Tap(Cat(strawberry));
    EXPECT_FALSE(Heard("contents_egg_touch_01")) << "the egg waits until the guide has spoken";
    WaitUntil("the guide to fly", [&] { return Get<CatModel>(Cat(pompitto))->Skeleton()->AnimationName() == "fly"; });
    Linger("1_flight");
    Tap(Cat(pompitto));
    Tap(Cat(pompitto));
    // Two quick taps must give one voice line between them, whichever variant is chosen: 1 + 0 and
    // 0 + 1 both pass, 1 + 1 does not.
    EXPECT_EQ(TimesHeard("contents_pompitto_select") + TimesHeard("contents_pompitto_select_02"), 1);
    PlayUntilHeard("narr_kitten_11");
    Linger("1_bottle");
    PlayUntilHeard("narr_kitten_13_2");
    Shot("1_grown");
    Linger("2_presents", 2.5);
    EXPECT_EQ(LessonsDone(), 1);

    PlayUntilSeen("HudDim/CatButton");
    Linger("2_cat_button");
    EXPECT_EQ(Coins(), 10);
    PlayUntilSeen("HandsGuideTouch");
    Linger("2_cat_list");
    Tap(With("CatListPopupUIItem").Nth(0));
    EXPECT_FALSE(Sees("Panel/Close"));
    PlayUntil(*this, "the purchase", [] { return LessonsDone() == 2; });
    // The egg has cost 5 of the 10 coins. The interrupted runs expect the same 5 at their end.
    EXPECT_EQ(Coins(), 5);
    Linger("3_second_egg", 4);
    EXPECT_TRUE(Sees("CoinPlace/CoinBox"));

    PlayUntilSeen("HandsGuideDrag");
    Linger("3_drag", 1.4);
    PlayUntilHeard("contents_mix_twinkle");
    Linger("3_ready");
    PlayUntilHeard("contents_mix_success");
    Linger("3_combining");
    PlayUntilHeard("narr_kitten_14");
    Shot("3_orange_egg");
    // The camera travels left past x = -17 to show the room, and must be back at 0 when the next
    // voice line sounds. Both waits take no lesson steps, so nothing but the game itself moves the
    // view.
    WaitUntil("the new room", [] { return CameraX() < -17; });
    Shot("3_new_room");

    WaitForSound("narr_kitten_85");
    EXPECT_EQ(CameraX(), 0);
    Linger("4_games_button");
    PlayUntilSeen(With("GameListPopupUI"));
    Linger("4_game_list", 1.5);
    PlayUntil(*this, "the cat selection", [&] { return Scene() == GameData::CharacterSelectScene && !IsLoading(); });
    Linger("4_cat_selection");
    // The jump game must not be there yet. It is given later, and ExpectGraduated looks for it.
    EXPECT_FALSE(UserControl::UserData().miniGameData.Confirm(int(GAME_TYPE::jump)));
    PlayUntil(*this, "the house", [&] { return Scene() == GameData::ContentSelectInsideScene && !IsLoading(); });
    Linger("5_back_home");
    PlayTutorial(*this);
    Linger("5_over");
    ExpectGraduated();
    // In an unbroken run each of these lines is spoken exactly once; a second time would mean that
    // a step was repeated.
    for (const char* line : {"6", "7", "9", "13_2", "18", "14", "85", "86"}) {
        EXPECT_EQ(TimesHeard(std::string("narr_kitten_") + line), 1) << line;
    }
    for (const char* lesson : {"break_egg", "care_babycat", "upgrade_cat", "Minigame"}) {
        EXPECT_TRUE(SawEvent(std::string("session_start_tutorial_") + lesson)) << lesson;
    }

    // Once the lessons are over, a new start must lead into the house without their music.
    Restart();
    EnterHouse(*this);
    EXPECT_FALSE(Heard("bgm_contents_tutoral"));
}

TEST_F(Tutorial, TheHandComesBackWhenACatIsDroppedBesideTheMachine) {
    OpenHouse(*this, BeforeCombining());
    PlayUntilSeen("HandsGuideDrag");
    // The hand is gone while the cat is held, and exactly one is back within five frames of the
    // cat being dropped at (3, -1), away from the machine. The lesson must then still be playable
    // to its end.
    Down(PointOf(Cat(strawberry)));
    Slide(drive::WorldToScreen({3, -1}));
    EXPECT_EQ(Count("HandsGuideDrag"), 0);
    Up();
    WaitFrames(5);
    EXPECT_EQ(Count("HandsGuideDrag"), 1);
    PlayUntilHeard("narr_kitten_85");
}

// The cat in front takes the touch, and a baby under the dim cannot be taken.
TEST_F(Tutorial, ABabyThatStandsBeforeACatOfTheLessonDoesNotHideIt) {
    OpenHouse(*this, BeforeCombining().Cat(cheese, BABY_LEVEL));
    PlayUntilSeen("HandsGuideDrag");
    // At the same x and 0.1 lower, the baby stands just in front of the lesson's cat and covers
    // it.
    Find(Cat(cheese)).object->SetPosition(Find(Cat(strawberry)).world - Vec2(0, 0.1f));
    PlayUntil(*this, "the stage's end", [] { return !ContentSelectTutorial::IsTutorial(); });
    WaitSeconds(1);
    // When the stage is over, the baby has to be able to take touches like any other cat.
    EXPECT_TRUE(Find(Cat(cheese)).object->GetComponent<BoxCollider>()->IsEnabled());
}

TEST_F(Tutorial, ACatThatIsEatingCanStillBeTakenToTheMachine) {
    OpenHouse(*this, BeforeCombining());
    PlayUntilHeard("contents_kitten_joy");
    Drag("Jelly", Cat(strawberry), 0.2);
    // The sound shows that the cat has begun to eat, so the next lesson steps meet it in the
    // middle of its meal.
    WaitForSound("contents_cat_eat_fish", 1);
    PlayUntilHeard("narr_kitten_85");
}

TEST_F(Tutorial, CatsThatAlreadySitOnTheMachineAreTakenOffFirst) {
    for (const auto early : {strawberry, pompitto}) {
        OpenHouse(*this, BeforeCombining());
        PlayUntilHeard("contents_kitten_milk");
        // The cat is carried over while the kitten is still drinking, before the lesson asks for
        // it. The later assertion makes sure that it is still seated when the kitten has grown;
        // otherwise the rest would prove nothing.
        CarryCat(*this, early, TOY_TYPE::combine);
        PlayUntilHeard("contents_kitten_joy");
        ASSERT_TRUE(Get<CatModel>(Cat(early))->IsActiveToy);
        PlayUntilHeard("narr_kitten_85");
        // Each round launches a game of its own with a fresh state, so the last one has to be
        // closed.
        Quit();
    }
}

TEST_F(Tutorial, GoesOnFromAStepThatWasDoneButNotCounted) {
    // Each state holds the result of a lesson beside the old count. In the first, the second egg
    // is there and 5 coins are left, but the count is still 1. In the second, the orange egg and
    // the run game are there, but the count is still 2. The lessons must go on from what exists,
    // without asking for it again.
    const SavedState bought = BeforeCombining().Cat(sherbet, EGG_LEVEL).LessonsDone(1).Coins(5);
    const SavedState combined = BeforeCombining().Cat(sherbet).Cat(orange, EGG_LEVEL).Game(GAME_TYPE::run);
    for (const SavedState& state : {bought, combined}) {
        OpenHouse(*this, state);
        PlayUntilHeard("narr_kitten_86");
        EXPECT_EQ(LessonsDone(), 3);
        Quit();
    }
}

TEST_F(Tutorial, LosesNothingThatArrivesWhileTheHouseFadesOut) {
    OpenHouse(*this, BeforeCombining());
    PlayUntilHeard("contents_mix_success");
    // The house is left 0.8 seconds before the machine's animation ends, so that the new egg falls
    // due during the fade. An animation of 3 seconds would be left after 2.2.
    WaitSeconds(Get<SkeletonAnimation>(Selector("Body").Under("Toy_combine"))->AnimationDuration("on") - 0.8);
    Interrupt(true);
    EXPECT_EQ(LevelOf(orange), EGG_LEVEL);

    // The second cat has already made this sound while growing. Without a clean history the next
    // line would return at once, long before the orange cat grows.
    ForgetHistory();
    PlayUntilHeard("contents_kitten_joy");
    WaitSeconds(0.4);
    Interrupt(true);
    ASSERT_EQ(LevelOf(orange), GROWN_LEVEL);
    // The closing line was never spoken, so the house was left before the lesson could finish in
    // its own time. Even so, the level, the jump game and the end of the lessons must have been
    // kept.
    EXPECT_FALSE(Heard("narr_kitten_86"));
    EXPECT_TRUE(UserControl::UserData().miniGameData.Confirm(int(GAME_TYPE::jump)));
    EXPECT_FALSE(ContentSelectTutorial::IsTutorial());
}

TEST_F(Tutorial, KeepsRoomsThatAreAlreadyOpen) {
    OpenHouse(*this, BeforeCombining().Area(HOUSE_WORLD, 2));
    PlayUntilHeard("contents_scroll_particle");
    // The boundary is asked about a camera at x = 15 and must leave it beyond 14. If the lesson
    // closed the rooms that were open before, it would answer with a smaller x.
    EXPECT_GT(ContentSelectTouchManager::Instance()->GetCameraPositionBoundary({15, 0}).x, 14);
}

/// The whole road, left once after so many steps: by the back key, or by closing the game.
class InterruptedTutorialLong : public Tutorial, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(InterruptedTutorialLong, ComesToItsEndAllTheSame) {
    const auto [steps, byBackKey] = GetParam();
    Launch();
    EnterHouse(*this);
    // A high step count can outlast the lessons, so the loop ends as soon as the orange cat is
    // grown, and the interruption then comes after the end.
    for (int i = 0; i < steps && LevelOf(orange) != GROWN_LEVEL; ++i) TakeNextStep(*this);
    Interrupt(byBackKey);
    PlayTutorial(*this);
    // A lesson that is begun again must neither take the price twice nor give its coins twice.
    EXPECT_EQ(Coins(), 5);
    ExpectGraduated();
}

// The end of the range is excluded: 0, 20 and so on up to 280 are 15 step counts, and with both
// ways of leaving they make 30 runs.
INSTANTIATE_TEST_SUITE_P(, InterruptedTutorialLong, testing::Combine(testing::Range(0, 300, 20), testing::Bool()));

/// The same at named moments: each lesson as it begins, and while it is half done.
struct LessonMoment {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    // Takes the driver as an argument because the table is built outside any test and has no
    // journey to refer to.
    std::function<bool(drive::Driver&)> isNow;
};

const LessonMoment MOMENTS[] = {
    {"TheGuideFlies",
     [](drive::Driver& game) { return game.Get<CatModel>(Cat(pompitto))->Skeleton()->AnimationName() == "fly"; }},
    {"TheKittenDrinks", [](drive::Driver&) { return LevelOf(strawberry) == BABY_LEVEL; }},
    {"TheSecondLessonBegins", [](drive::Driver&) { return LessonsDone() == 1; }},
    {"TheCatListIsOpen", [](drive::Driver& game) { return game.Count(With("CatListPopupUI")) > 0; }},
    {"TheThirdLessonBegins", [](drive::Driver&) { return LessonsDone() == 2; }},
    {"OneCatSitsOnTheMachine",
     [](drive::Driver&) {
         // The pointer is tested before the passengers are counted, so the moment simply has not
         // come while there is no machine.
         const auto machine = ToyManager::Instance()->GetToyItem(TOY_TYPE::combine);
         return ContentSelectTutorial::IsTutorial() && machine && machine->PassengerCount() == 1;
     }},
    {"TheFourthLessonBegins", [](drive::Driver&) { return LessonsDone() == 3; }},
    {"TheGameListIsOpen", [](drive::Driver& game) { return game.Count(With("GameListPopupUI")) > 0; }},
    {"TheOrangeKittenDrinks", [](drive::Driver&) { return LevelOf(orange) == BABY_LEVEL; }},
};

class TutorialLeftAtAMomentLong : public Tutorial,
                                  public testing::WithParamInterface<std::tuple<LessonMoment, bool>> {};

TEST_P(TutorialLeftAtAMomentLong, ComesToItsEndAllTheSame) {
    const auto& [moment, byBackKey] = GetParam();
    Launch();
    EnterHouse(*this);
    // PlayUntil returns with the condition true, so the interruption strikes right at that moment
    // and no further step comes between.
    PlayUntil(*this, moment.name, [&] { return moment.isNow(*this); });
    Interrupt(byBackKey);
    PlayTutorial(*this);
    EXPECT_EQ(Coins(), 5);
    ExpectGraduated();
}

INSTANTIATE_TEST_SUITE_P(, TutorialLeftAtAMomentLong, testing::Combine(testing::ValuesIn(MOMENTS), testing::Bool()),
                         [](const auto& info) {
                             // Gives names such as TheGuideFliesByTheBackKey. Without this
                             // function the runs would only be numbered.
                             return fmt::format("{}{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) ? "ByTheBackKey" : "ByQuitting");
                         });

/// A child who also taps and drags anywhere, all the time.
class RestlessTutorialLong : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(RestlessTutorialLong, ComesToItsEndAllTheSame) {
    // The same number seeds the touches and the game, so a failing run can be repeated by its
    // parameter.
    std::mt19937 chance(GetParam());
    const auto anywhere = [&] { return Vec2{chance() % 1280, chance() % 720}; };
    options.engine.seed = GetParam();
    Launch();
    EnterHouse(*this);
    // The condition does the mischief itself: each time it is asked in the house, it taps or drags
    // at random and then answers false, so that PlayUntil goes on with the lesson. In other scenes
    // it touches nothing and leaves the way back to the lesson steps.
    PlayUntil(*this, "their end", [&] {
        if (LevelOf(orange) == GROWN_LEVEL) return true;
        if (Scene() != GameData::ContentSelectInsideScene) return false;
        const Vec2 point = anywhere();
        chance() % 2 ? Tap(point) : Drag(point, anywhere(), 0.2);
        return false;
    });
    // Its last taps may have opened the games once they were there, and started one.
    WaitSeconds(3);
    if (IsLoading() || Scene() != GameData::ContentSelectInsideScene) Interrupt(true);
    // An open popup could still cover the house, so lesson steps are taken until none is left.
    PlayUntil(*this, "a free house", [&] { return Count(With("PopupUIBase")) == 0; });
    ExpectGraduated();
}

// The seeds are 1 to 4, as the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(, RestlessTutorialLong, testing::Range(1, 5));

/// A lesson's button, lifted above the dim, and the hand on it stay on the button's place in the HUD when the window
/// changes its shape, in the middle of the lesson or before it begins; the child can still tap it.
TEST_F(Tutorial, TheLiftedButtonAndItsHandFollowTheScreensShape) {
    struct Lesson {
        const char* button;
        // The spot in the HUD where the button belongs. It is the measure for the lifted button
        // after each change of shape.
        const char* place;
        SavedState state;
        // Whether the house is opened in a window of 720 by 900 instead of 1280 by 720, so that
        // the lesson begins in the tall shape.
        bool startsTall;
        int lessonsAfter;
    };
    const Lesson lessons[] = {
        {"HudDim/CatButton", "CatPlace", SavedState().Cat(strawberry).Toy(TOY_TYPE::combine).Coins(10).LessonsDone(1),
         false, 2},
        {"HudDim/GameButton", "GamePlace", BeforeCombining(), false, 3},
        {"HudDim/GameButton", "GamePlace", BeforeCombining(), true, 3},
    };
    for (const Lesson& lesson : lessons) {
        const std::string name = fmt::format("{}_begun_{}", lesson.place, lesson.startsTall ? "tall" : "wide");
        SCOPED_TRACE(name);
        // The size has to be set before OpenHouse launches the game, which is why each lesson gets
        // its own launch and is closed at the end of the loop.
        options.engine.width = lesson.startsTall ? 720 : 1280;
        options.engine.height = lesson.startsTall ? 900 : 720;
        OpenHouse(*this, lesson.state);
        PlayUntilSeen(lesson.button);
        // Read before the shape changes, so that a hand which gets lost through the change is not
        // taken for one that was never there.
        const bool hasHand = Sees("HandsGuideTouch");
        // Tall comes first and wide second. For a lesson begun tall the first size is the one it
        // already has, and the second brings the real change.
        for (const auto [width, height] : {std::pair(720, 900), std::pair(1280, 720)}) {
            Resize(width, height);
            WaitFrames(3);
            const Vec2 button = Find(lesson.button).screen;
            EXPECT_LT(Distance(button, Find(lesson.place).screen), 1) << width << "x" << height;
            if (hasHand) EXPECT_LT(Distance(Find("HandsGuideTouch").screen, button), 40) << width << "x" << height;
        }
        Shot(name);
        TapWhenShown(lesson.button);
        PlayUntil(*this, "the lesson's end", [&] { return LessonsDone() == lesson.lessonsAfter; });
        if (lesson.lessonsAfter == 3) PlayTutorial(*this);
        Quit();
    }
}

// The cat stays while it is tapped, since each tap lifts it and sets it down again.
TEST_F(Tutorial, ThePresentOfTheSecondLessonOpensWithinThreeTapsWithACatPutOverIt) {
    OpenHouse(*this, SavedState().Cat(strawberry).BoxedToy(TOY_TYPE::combine).Coins(10).LessonsDone(1));
    const Selector present = Selector("Gift*").Under("Toy_combine");
    WaitFor(present);
    CarryCat(*this, strawberry, Find(present).world + Vec2(0, -0.6f));
    WaitSeconds(0.5);
    // Worked out only after the cat has been put down, from the cat's skeleton and the toy's
    // pictures, so that the taps land where the cat covers the present.
    const Vec2 point =
        touch_steps::Middle(*this, touch_steps::Hidden(*this, {Get<CatModel>(Cat(strawberry))->Skeleton()},
                                                       touch_steps::PicturesOf(*Find(Toy(TOY_TYPE::combine)).object)));

    int taps = 0;
    while (taps < 3 && !Heard("contents_giftbox_open")) {
        Tap(point);
        ++taps;
        // The sound gets a second to start before the loop asks for it again; otherwise a tap too
        // many could be counted.
        WaitSeconds(1);
    }
    EXPECT_TRUE(Heard("contents_giftbox_open")) << "after " << taps << " taps";
    WaitSeconds(2);
    EXPECT_TRUE(Get<ToyItem>(Toy(TOY_TYPE::combine))->IsOpen());
}
