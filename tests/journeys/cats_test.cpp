/*
 * Plays the cats' life in the house: eggs, carrying, wishes and their coins, rough play, damaged
 * saves and a long time left alone. Most tests open the house from a SavedState, then act by touch
 * or by direct calls to CatManager and a cat's controller, and wait for a status, a sound or some
 * seconds before they look. EnterQuietHouse switches off the wishes that cats make by themselves,
 * so that a balloon or a coin comes from the test's own deeds. Results are read from the live
 * cats, the toys' seats, the coins, the recorded events and the stored preferences.
 */
#include <map>
#include <set>

#include "data/d_game_key_bundle.h"
#include "data/user_control.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas_group.h"
#include "hud/ui_manager.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "minigames/frame/game_scene.h"
#include "support/saved_state.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace std::chrono_literals;
using world_steps::BalloonFor;
using world_steps::Coins;
using world_steps::OpenHouse;
using world_steps::TapWish;

namespace {

// Launching this scene directly passes by the title and the intro, which ComeHomeFromTheTitle goes
// through on purpose.
const char* const HOUSE = "01.ContentSelectInside";

/// Toys of the house that cats also go to by themselves.
const std::initializer_list<TOY_TYPE> RIDES = {TOY_TYPE::cushion,  TOY_TYPE::ball,    TOY_TYPE::trampoline,
                                               TOY_TYPE::mouse,    TOY_TYPE::sandbag, TOY_TYPE::ballpool,
                                               TOY_TYPE::fishbowl, TOY_TYPE::house,   TOY_TYPE::toilet,
                                               TOY_TYPE::fountain, TOY_TYPE::bathtub};

class CatsJourney : public Journey {
protected:
    /// The cats make no wishes of their own, and the first one stands in the middle of the view.
    void EnterQuietHouse(const SavedState& state = SavedState::AfterTutorial()) {
        OpenHouse(*this, state);
        CatManager::Instance()->AutoShowCatBalloon(false);
        CatManager::Instance()->CatCall(CAT_TYPE::strawberry);
        WaitSeconds(0.6);
        // Drops the sounds and events of the entry, so that later checks with Heard and SawEvent
        // are met only by what the test does.
        ForgetHistory();
    }

    /// As a player comes back to a saved game: from the title, skipping the intro, into the house.
    void ComeHomeFromTheTitle() {
        Launch("3.Home");
        TapWhenShown("Play");
        TapWhenShown("Skip");
        world_steps::WaitForHouse(*this);
        WaitSeconds(2);
        Shot("house");
    }

    static Ref<CatModel> Cat(CAT_TYPE type = CAT_TYPE::strawberry) { return CatManager::Instance()->GetCatModel(type); }
    static Ref<CatModelPlayController> Controller(CAT_TYPE type = CAT_TYPE::strawberry) {
        return Cat(type)->CatModelPlayController();
    }
    // Gives a part of the toy that has room, or null if none has, which CatsRecoverFromRoughPlay
    // waits on. Tests that fill a seat therefore take the reference before the cat gets on.
    static Ref<ToyInteraction> SeatsOf(TOY_TYPE type) {
        return ToyManager::Instance()->GetToyItem(type)->GetInteractionEmpty();
    }

    /// The others keep out of the finger's way.
    void LeaveFirstCatAlone() { CatManager::Instance()->CatUnActiveList({Cat()}); }
};

TEST(CatRoster, EggSlotsZigzagOutwards) {
    // With r = (slot + 1) / 2 in whole numbers, these eggs lie 1.3 * r from the middle, odd slots
    // to the right and even ones to the left, and y is -2.5 for even r and -2.3 for odd. Slot 5
    // has r = 3, so x is 3.9 and y is -2.3.
    const std::pair<int, Vec2> slots[] = {
        {0, {0, -2.5f}}, {1, {1.3f, -2.3f}}, {2, {-1.3f, -2.3f}}, {4, {-2.6f, -2.5f}}, {5, {3.9f, -2.3f}}};
    for (const auto& [slot, position] : slots) {
        EXPECT_LT(Length(CatManager::GetEggSwpanPosition(slot) - position), 0.001f) << slot;
    }
}

TEST_F(CatsJourney, AnEggWaitsHatchesDrinksAndGrowsUp) {
    OpenHouse(*this, SavedState::AfterTutorial().Egg(CAT_TYPE::lemon, 10s));
    CatManager::Instance()->AutoShowCatBalloon(false);
    Shot("egg");
    Tap("cat_lemon");
    EXPECT_EQ(Cat(CAT_TYPE::lemon)->catData->crackCount, 0) << "its time has not come";

    // The jump tells that the egg's time has come; taps before it do not count, as the check above
    // shows.
    WaitForSound("contents_egg_jump");
    for (const char* sound : {"contents_egg_touch_01", "contents_egg_touch_02"}) {
        Tap("cat_lemon");
        EXPECT_TRUE(Heard(sound));
        WaitSeconds(0.4);
    }
    ShotAtEachShape("cracked");

    // The two cracks have to survive a restart: the very next tap must hatch the egg instead of
    // cracking it for the first time.
    Quit();
    Launch(HOUSE);
    world_steps::WaitForHouse(*this);
    Tap("cat_lemon");
    EXPECT_TRUE(Heard("contents_egg_hatch"));
    WaitSeconds(0.3);
    Shot("hatched");

    TapWish(*this, "bottle");
    WaitSeconds(1);
    Shot("drinking");
    EXPECT_EQ(Cat(CAT_TYPE::lemon)->catData->milkCount, 1);

    TapWish(*this, "growup");
    WaitForSound("contents_kitten_grow");
    WaitSeconds(0.3);
    Shot("grown");
    EXPECT_EQ(Cat(CAT_TYPE::lemon)->catData->level, GROWN_LEVEL);
    // Growing up changes the looks as well as the level, so the skin is checked on the skeleton
    // and not only in the data.
    EXPECT_EQ(Cat(CAT_TYPE::lemon)->Skeleton()->SkinName(), "lemon");
    EXPECT_EQ(Cat(CAT_TYPE::lemon)->Skeleton()->AnimationName(), "joy");
}

TEST_F(CatsJourney, SlidingOffTheDoorCatsBalloonLeavesTheHudAlive) {
    OpenHouse(*this, SavedState::AfterTutorial().Cat(CAT_TYPE::blueberry, BABY_LEVEL));
    TapWish(*this, "bottle");
    WaitFor(BalloonFor("growup"));
    WaitSeconds(0.6);

    Down(PointOf(BalloonFor("growup")));
    // Pressing the balloon locks the HUD's canvas. Lifting the finger elsewhere completes no tap,
    // so the release itself has to unlock it, or the HUD would stay dead.
    EXPECT_FALSE(UIManager::Instance()->UICanvasGroup()->interactable);
    Slide({640, 100});
    Up();
    EXPECT_TRUE(UIManager::Instance()->UICanvasGroup()->interactable);
}

TEST_F(CatsJourney, ACarriedCatRidesTheToyItIsDroppedOn) {
    EnterQuietHouse();
    LeaveFirstCatAlone();
    const auto cushion = SeatsOf(TOY_TYPE::cushion);

    Down(PointOf("cat_strawberry"));
    Slide(cushion->Object(), 1);
    Shot("carried");
    EXPECT_TRUE(Heard("contents_cat_select"));
    Up();
    WaitSeconds(1.5);
    Shot("riding");
    // A riding cat hangs below the toy in the scene tree, so it moves along with the toy.
    EXPECT_TRUE(Cat()->Object()->IsBelow(cushion->ToyItem->Object()));
    EXPECT_TRUE(SawEvent("session_start_cushion"));

    WaitUntil("it walks on", [] { return Controller()->CAT_STATUS != CAT_STATUS::toy; });
    EXPECT_TRUE(cushion->IsEmptyAll());
    EXPECT_EQ(Coins(), 0) << "it had not wished for the ride";

    // The ride must leave the cat in a state where a press catches it at once, with no leftover of
    // the seat.
    Down(PointOf("cat_strawberry"));
    EXPECT_EQ(Controller()->CAT_STATUS, CAT_STATUS::oncatch) << "it can be picked up again";
}

TEST_F(CatsJourney, ACatLandsOnTheFloorWhenTheWindowLosesTheFocus) {
    EnterQuietHouse();
    LeaveFirstCatAlone();
    Down(PointOf("cat_strawberry"));
    Slide({700, 120}, 1);
    // The finger is still down here and no Up follows, so the loss of focus alone has to end the
    // carrying.
    SetFocus(false);
    SetFocus(true);
    WaitForSound("contents_cat_land");

    EXPECT_TRUE(NavSurface::Current()->SamplePosition(Cat()->Object()->Position(), 0.05f));
    // The skeleton has its own offset within the cat, so the body can be on the floor while the
    // drawn cat still hangs in the air. Both are checked.
    EXPECT_EQ(Cat()->Skeleton()->Object()->LocalPosition(), Vec2(0, CatModel::STANDING_HEIGHT));
}

TEST_F(CatsJourney, ACatCalledAwayInMidJumpGivesUpItsSeat) {
    EnterQuietHouse();
    LeaveFirstCatAlone();
    const auto cushion = SeatsOf(TOY_TYPE::cushion);
    Drag(Selector("cat_strawberry"), Selector(cushion->Object()), 1);
    // Nothing is waited for after the drop: the seat is taken as soon as the jump begins. Without
    // that, the later check for an empty seat would prove nothing.
    ASSERT_FALSE(cushion->IsEmptyAll());

    // Read before the call, since the cat is brought to where the camera stands at that moment.
    const float calledTo = world_steps::CameraX();
    CatManager::Instance()->CatCall(CAT_TYPE::strawberry);
    WaitSeconds(0.6);
    EXPECT_TRUE(cushion->IsEmptyAll());
    // The cat must also be taken out of the toy's branch of the scene tree, or it would go on
    // moving with the toy.
    EXPECT_EQ(Cat()->Object()->Parent(), CatManager::Instance()->CatPivot);
    EXPECT_NEAR(Cat()->Object()->Position().x, calledTo, 0.2);
}

TEST_F(CatsJourney, AGrantedJellyWishPaysOneCoinAndAnIgnoredOneNothing) {
    EnterQuietHouse();
    LeaveFirstCatAlone();
    Controller()->ShowBallon(TOY_TYPE::jelly);
    // Long enough for the untouched balloon to go away by itself.
    WaitSeconds(7);
    EXPECT_EQ(Count(BalloonFor("talk_want")), 0);
    EXPECT_EQ(Coins(), 0);

    // The cat may have strolled off during those seconds, and its next balloon must be in reach of
    // a tap.
    CatManager::Instance()->CatCall(CAT_TYPE::strawberry);
    WaitSeconds(1);
    Controller()->ShowBallon(TOY_TYPE::jelly);
    TapWish(*this, "jelly");
    WaitSeconds(15);
    EXPECT_TRUE(SawEvent("session_start_jellyfish_icon"));
    EXPECT_EQ(Coins(), 1);
}

TEST_F(CatsJourney, AWishForAnyToyNearOrFarSeatsTheCatAndPaysOneCoin) {
    EnterQuietHouse(SavedState::AfterTutorial().GardenOpen().Toys(RIDES));
    LeaveFirstCatAlone();
    int paid = 0;
    for (const TOY_TYPE toy : RIDES) {
        SCOPED_TRACE(ToString(toy));
        // Back to the same place for every toy, so that one ride's end does not decide how far the
        // next toy is.
        world_steps::ScrollTo(*this, 0);
        CatManager::Instance()->CatCall(CAT_TYPE::strawberry);
        WaitSeconds(1);
        Controller()->ShowBallon(toy);
        TapWish(*this, ToString(toy));
        WaitUntil("the cat gets on", [] { return Cat()->IsActiveToy; });
        EXPECT_EQ(Controller()->ToyInteraction->ToyItem->mapToy, toy);
        WaitUntil("it walks on", [] { return Controller()->CAT_STATUS != CAT_STATUS::toy; });
        WaitSeconds(2);
        // A ride that was wished for is recorded with the ending "_icon". A cat that is merely
        // dropped on the cushion gives "session_start_cushion" and earns no coin.
        EXPECT_TRUE(SawEvent(fmt::format("session_start_{}_icon", toy)));
        // The total is compared after each toy, so a missing or doubled coin is reported at the
        // toy that caused it.
        EXPECT_EQ(Coins(), ++paid);
    }
}

TEST_F(CatsJourney, AGrantedWishHasPaidItsCoinEvenIfTheGameEndsAsTheCoinFlies) {
    EnterQuietHouse();
    Controller()->ShowBallon(TOY_TYPE::jelly);
    TapWish(*this, "jelly");
    // The wish is cleared as the meal ends. Quitting right then leaves the coin no time to arrive,
    // so it must already have been paid and saved.
    WaitUntil("the meal's end", [] { return Controller()->WantToyType == TOY_TYPE::none; }, 15);
    Quit();
    Launch(HOUSE);
    world_steps::WaitForHouse(*this);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(CatsJourney, AGameWishChoosesAnUnlockedGameForTheCatThatWasTappedFirst) {
    EnterQuietHouse();
    // Moved aside so that the two balloons do not cover each other.
    Controller(CAT_TYPE::sherbet)->CatCall({3, -2});
    Controller(CAT_TYPE::sherbet)->ShowBallon(TOY_TYPE::game);
    Controller()->ShowBallon(TOY_TYPE::game);
    WaitSeconds(0.6);

    Tap(BalloonFor("game").Nth(0));
    // Either cat may own the first balloon found, so the choice is read and not assumed. The tap
    // on the other balloon must not replace it.
    const CAT_TYPE player = GameScene::GameInfoData().PlayCatType;
    Tap(BalloonFor("game").Nth(1));
    WaitForSound("contents_2_dressroom_open");
    EXPECT_EQ(GameScene::GameInfoData().PlayCatType, player);
    EXPECT_EQ(ContentSelectManager::Instance()->SceneChangeData.CatType, player);
    EXPECT_TRUE(UserControl::UserData().miniGameData.Confirm(GameScene::GameInfoData().GameIndex));
    EXPECT_EQ(GameScene::GameInfoData().EnterContentSceneName, HOUSE);
}

TEST_F(CatsJourney, CatsCelebrateInTurnAndThenGoTheirWay) {
    OpenHouse(*this, SavedState::AfterTutorial());
    const auto cats = CatManager::Instance()->GetGrowCatList();
    CatManager::Instance()->CatAllJoy(std::nullopt, false);
    WaitFrames(2);
    // Three motions are dealt out in turn, so the fourth cat begins again with joy. The size check
    // below keeps the loop within this array.
    const char* const motions[] = {"joy", "twinkle", "dance", "joy"};
    ASSERT_EQ(cats.size(), std::size(motions));
    for (size_t i = 0; i < cats.size(); ++i) EXPECT_EQ(cats[i]->Skeleton()->AnimationName(), motions[i]);

    WaitSeconds(5);
    for (const auto& cat : cats) {
        const auto controller = cat->CatModelPlayController();
        // The celebration has to hand the cat back: its controller runs again, and the animation
        // is once more the one named after its status.
        EXPECT_FALSE(controller->CatSpineController()->Stop);
        EXPECT_EQ(cat->Skeleton()->AnimationName(), ToString(controller->CAT_STATUS));
    }
}

TEST_F(CatsJourney, WishesStopHoweverOftenTheyWereStarted) {
    OpenHouse(*this, SavedState::AfterTutorial());
    // The house starts wishes by itself, which is why other tests switch them off. This asks a
    // second time, and the single stop below must end both.
    CatManager::Instance()->AutoShowCatBalloon(true);
    WaitUntil("a cat wishes", [this] { return Count(BalloonFor("talk_want")) > 0; });

    CatManager::Instance()->AutoShowCatBalloon(false);
    // Lets a balloon that is already out run its time. From then on a new one would mean that
    // something still makes wishes.
    WaitSeconds(7);
    for (int second = 0; second < 30; ++second) {
        WaitSeconds(1);
        ASSERT_EQ(Count(BalloonFor("talk_want")), 0);
    }
}

TEST_F(CatsJourney, CatsRecoverFromRoughPlay) {
    // A wish for a game, or a drop on the dress room's door, would leave the house.
    OpenHouse(*this, SavedState::AfterTutorial().WithoutToy(TOY_TYPE::dressroom));
    CatManager::Instance()->AutoShowCatBalloon(false);
    const auto cats = CatManager::Instance()->CatModels;
    const auto anywhere = [] { return Vec2{Random::Range(250.0f, 1050.0f), Random::Range(200.0f, 650.0f)}; };
    for (int deed = 0; deed < 400; ++deed) {
        const Ref<CatModel> cat = Random::Pick(cats);
        const Selector body(cat->Object());
        // A deed that is not possible now falls through to the plain tap. For instance 2 without a
        // balloon in sight taps the cat, and so does 1 if the cat cannot make a wish either.
        const int choice = Random::Range(0, 6);
        // A cat out of sight is called back, whatever was drawn, since the other deeds need its
        // body within reach.
        if (choice == 0 || !Sees(body)) {
            CatManager::Instance()->CatCall(cat->Type());
        } else if (choice <= 2 && Sees(BalloonFor("talk_want"))) {
            Tap(BalloonFor("talk_want"));
        } else if (choice == 1 && cat->CatModelPlayController()->CatSpineController()->ConfirmCanBalloon()) {
            cat->CatModelPlayController()->ShowBallon(Random::Pick(std::array{TOY_TYPE::jelly, TOY_TYPE::cushion}));
        } else if (choice == 3) {
            Drag(body, anywhere(), 0.2);
        } else if (choice == 4) {
            Drag(With("JellyUI"), body, 0.2);
        } else {
            Tap(body);
        }
        // The pause is often shorter than a jump, a ride or a meal, so the next deed falls into
        // the middle of the last.
        WaitSeconds(Random::Range(0.0f, 0.8f));
    }

    for (const auto& cat : cats) {
        const auto controller = cat->CatModelPlayController();
        // Some cats may still be riding or eating, so each gets up to 60 s to meet all conditions
        // at once: free to choose a toy, on a path, touchable, in its usual drawing order and with
        // the animation of its status.
        WaitUntil(
            cat->Object()->Name() + " is its free self again",
            [&] {
                return controller->ConfirmCollisionToy() && controller->CatSpineController()->Agent()->HasPath() &&
                       cat->GetComponent<BoxCollider>()->IsEnabled() && cat->sortingGroup->sortingOrder == 2 &&
                       cat->Skeleton()->AnimationName() == ToString(controller->CAT_STATUS);
            },
            60);
        // Carrying, riding and landing must leave nothing behind: the size is the cat's own again,
        // and the landing object is switched off.
        EXPECT_NEAR(cat->Skeleton()->Object()->WorldScale().x, cat->DefaultScale(), 0.01);
        EXPECT_FALSE(cat->CatObject->Landing->Object()->IsActive());
    }
    WaitUntil("the cushion is free", [] { return static_cast<bool>(SeatsOf(TOY_TYPE::cushion)); });
}

TEST_F(CatsJourney, ASavedGameWithOneBadEntryInEachListStillHasEveryCatAtHome) {
    namespace Keys = DGameKeyBundle;
    SavedState state = SavedState::EverythingOwned().Wearing(CAT_TYPE::strawberry, CAT_CUSTOMIZE::eye, 1);
    // Replaces the first place where the text occurs. If it does not occur, find gives npos and
    // replace throws, so a changed save format stops the test instead of leaving the save
    // unspoiled.
    const auto spoil = [&](const char* key, const std::string& whole, const std::string& spoiled) {
        std::string text = std::get<std::string>(state.Values().at(key));
        text.replace(text.find(whole), whole.size(), spoiled);
        state.Set(key, text);
    };
    // The bad part stands before a good one in the same cat, so the checks can tell that only the
    // part is dropped and neither its neighbour nor the cat.
    spoil(Keys::UserCat, R"("parts":{"eye":1})", R"("parts":{"hair":999,"eye":1})");
    spoil(Keys::Content_ToyData, "}]", R"(},{"id":99}])");
    spoil(Keys::MiniGame, "}", R"(,"6":3})");
    state.Set(Keys::Garbage, R"({"GarbagePointList":[{"zone":0,"area":40,"itemindex":0},{"zone":0,"area":3,)"
                             R"("itemindex":1}],"CreateCount":2,"LastTime":"2026-03-01T10:00:00Z"})");
    // The preferences have to be in place before the launch, which reads them.
    state.StoreIn(*this);
    ComeHomeFromTheTitle();

    EXPECT_EQ(CatManager::Instance()->CatCount(), 19);
    EXPECT_EQ(Count(With("CatModel")), 19);
    const auto& worn = Cat(CAT_TYPE::strawberry)->catData->parts;
    EXPECT_FALSE(worn.contains(CAT_CUSTOMIZE::hair));
    EXPECT_EQ(worn.at(CAT_CUSTOMIZE::eye), 1);
    EXPECT_EQ(UserControl::UserData().ContentSelectData.ToyDataList.size(), 27u);
    EXPECT_EQ(UserControl::UserData().miniGameData.GameDictionary.size(), 6u);
    EXPECT_EQ(Count(With("GarbageItem")), 1);
    // Dropping an entry must not lose data for good: the stored text is kept under the same key
    // with "_damaged" added.
    for (const char* key : {Keys::UserCat, Keys::Content_ToyData, Keys::MiniGame, Keys::Garbage}) {
        EXPECT_TRUE(StoredPrefs().contains(key + std::string("_damaged"))) << key;
    }
}

TEST_F(CatsJourney, ASavedCatNestedTooDeepIsTheOnlyOneMissingAtHome) {
    namespace Keys = DGameKeyBundle;
    SavedState state = SavedState::EverythingOwned();
    // 70 brackets opened and closed again are well-formed JSON, so it is the depth alone that
    // makes the entry unreadable.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    std::string cats = std::get<std::string>(state.Values().at(Keys::UserCat));
    // The 9 characters replaced are exactly "type":3, with its quotes and comma, and they are put
    // back with the deep value behind them.
    cats.replace(cats.find(R"("type":3,)"), 9, R"("type":3,"more":)" + deep + ",");
    std::string toys = std::get<std::string>(state.Values().at(Keys::Content_ToyData));
    // Goes in before the closing bracket of the list, as a further entry for a toy id; the number
    // of toys read is still 27.
    toys.insert(toys.size() - 1, R"(,{"id":3,"IsOpen":true,"more":)" + deep + "}");
    state.Set(Keys::UserCat, cats).Set(Keys::Content_ToyData, toys).StoreIn(*this);
    ComeHomeFromTheTitle();

    // One less than the 19 of the test before: here the whole cat is lost, where a bad part cost
    // only that part.
    EXPECT_EQ(CatManager::Instance()->CatCount(), 18);
    EXPECT_EQ(Count(With("CatModel")), 18);
    EXPECT_FALSE(CatManager::Instance()->Confirm(static_cast<CAT_TYPE>(3)));
    EXPECT_EQ(UserControl::UserData().ContentSelectData.ToyDataList.size(), 27u);
    for (const char* key : {Keys::UserCat, Keys::Content_ToyData}) {
        // The copy has to be the complete text as it was stored, with the deep entry in it, and
        // not what was left after reading.
        EXPECT_EQ(std::get<std::string>(StoredPrefs().at(key + std::string("_damaged"))),
                  key == Keys::UserCat ? cats : toys);
    }
}

/// What one cat has been doing, sampled once a second.
struct Diary {
    // No sampled cat is expected in this state, so the first sample counts as a change and starts
    // the count at 0.
    CAT_STATUS status = CAT_STATUS::none;
    Vec2 position{0, 0};
    // How many samples in a row found the same status and, unless the cat rides, a place within
    // 0.1 of the last one.
    int secondsUnchanged = 0;
    std::set<CAT_STATUS> states;
};

TEST_F(CatsJourney, LongAllCatsLeftAloneKeepBusy) {
    constexpr int SECONDS = 600;
    constexpr int LONGEST_STAND = 30;  // a few idles in a row, with strolls between that led nowhere
    constexpr int LONGEST_RIDE = 40;
    SavedState state = SavedState::AfterTutorial().GardenOpen().Toys(RIDES);
    for (const CAT_TYPE type : AllCatTypes()) state.Cat(type);
    OpenHouse(*this, state);
    ASSERT_EQ(CatManager::Instance()->CatCount(), 19);

    std::map<CAT_TYPE, Diary> diaries;
    std::set<TOY_TYPE> ridden;
    int secondsWithWishes = 0;
    for (int second = 0; second < SECONDS; ++second) {
        WaitSeconds(1);
        // Takes shots at seconds 60, 260 and 460.
        if (second % 200 == 60) Shot(fmt::format("second_{}", second));
        // Adds 1 for a second with any wish in sight, however many balloons there are.
        secondsWithWishes += Count(BalloonFor("talk_want")) > 0;

        for (const auto& cat : CatManager::Instance()->CatModels) {
            const auto controller = cat->CatModelPlayController();
            const CAT_STATUS status = controller->CAT_STATUS;
            const Vec2 position = cat->Object()->Position();
            SCOPED_TRACE(fmt::format("{} is in state {} at second {}", cat->Type(), status, second));

            Diary& diary = diaries[cat->Type()];
            const bool isRiding = status == CAT_STATUS::toy;
            const bool isMoving = status == CAT_STATUS::walk || status == CAT_STATUS::run || status == CAT_STATUS::fly;
            // A rider is judged by its status alone, because the toy may move it about without the
            // ride getting any further.
            const bool isAsBefore = status == diary.status && (isRiding || Length(position - diary.position) < 0.1f);
            diary.secondsUnchanged = isAsBefore ? diary.secondsUnchanged + 1 : 0;
            diary.status = status;
            diary.position = position;
            diary.states.insert(status);

            // A moving cat may be found in place once, say as it sets off, but not twice running.
            // A cat that stands or rides gets the longer limits.
            ASSERT_LE(diary.secondsUnchanged, isRiding ? LONGEST_RIDE : isMoving ? 1 : LONGEST_STAND);
            if (cat->IsActiveToy) ridden.insert(controller->ToyInteraction->ToyItem->mapToy);
            // A cat on a toy may sit off the floor; any other must be within 0.05 of ground it can
            // walk on.
            if (!isRiding) ASSERT_TRUE(NavSurface::Current()->SamplePosition(position, 0.05f));
        }
    }

    for (const auto& [type, diary] : diaries) {
        SCOPED_TRACE(ToString(type));
        // Each cat has to have had a ride and at least one of talk, dance and joy, so a few lively
        // cats cannot make up for an idle one.
        EXPECT_TRUE(diary.states.contains(CAT_STATUS::toy));
        EXPECT_TRUE(diary.states.contains(CAT_STATUS::talk) || diary.states.contains(CAT_STATUS::dance) ||
                    diary.states.contains(CAT_STATUS::joy));
    }
    // Seen from the toys' side: every one of them must have drawn some cat by itself.
    for (const TOY_TYPE toy : RIDES) EXPECT_TRUE(ridden.contains(toy)) << ToString(toy);
    // More than 300 of the 600 samples must have had a wish in sight.
    EXPECT_GT(secondsWithWishes, SECONDS / 2);
    EXPECT_EQ(Scene(), HOUSE);
}

}  // namespace
