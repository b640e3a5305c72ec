/*
 * Plays with the toys of the house and garden as a player would: gift boxes, purchases, wishes,
 * doors to other scenes, and the machine that combines two cats. A test builds a saved state,
 * opens a world with it, acts by taps and carried cats, and then reads sounds, coins, animations
 * and the game's own objects. Restart goes on from what the game has saved, which is how the tests
 * tell a kept change from one merely shown. Combining adds a fixture that holds the machine and
 * seats cats in it one by one.
 */
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "rooms/dress/dress_room_scene.h"
#include "toys/combine/toy_item_combine.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;
using enum CAT_TYPE;

namespace {

// The tests work at its edges: 24 coins are one too few, 25 buy the toy exactly, and 50 would pay
// for it twice.
constexpr int BALLPOOL_PRICE = 25;

class Toys : public Journey {
protected:
    void TapToy(TOY_TYPE type) {
        BringIntoView(*this, Toy(type));
        Tap(Toy(type));
    }
    // Being in the scene is not being out: a boxed or unsold toy is found as well, but its pivot
    // is inactive.
    bool IsOut(TOY_TYPE type) { return Get<ToyItem>(Toy(type))->pivot->IsActive(); }
    static SavedState WithPlayroom() { return SavedState::AfterTutorial().Toy(TOY_TYPE::sandbag); }
};

TEST_F(Toys, AGiftBoxArrivesOnceAndOpensAtATap) {
    OpenHouse(*this, SavedState::AfterTutorial());
    EXPECT_EQ(Count(Toy(TOY_TYPE::studio)), 0);
    ScrollTo(*this, -24);
    // Goes straight into the saved data while the house is open, so the box has to arrive without
    // a reload.
    UserControl::UserData().ContentSelectData.AddToy(GameData::Instance()->GetDBToyData(TOY_TYPE::studio).id);
    WaitForSound("contents_giftbox_appear");
    WaitSeconds(1.6);
    Shot("box");

    Restart();
    // Drops the sounds of the first run. Otherwise the box's arrival there would still count as
    // heard, and the check below could not tell whether it arrived a second time.
    ForgetHistory();
    WaitForHouse(*this);
    EXPECT_FALSE(Heard("contents_giftbox_appear"));
    EXPECT_FALSE(IsOut(TOY_TYPE::studio));
    TapToy(TOY_TYPE::studio);
    WaitSeconds(0.3);
    Shot("opening");
    WaitSeconds(1.2);
    Shot("open");
    EXPECT_TRUE(IsOut(TOY_TYPE::studio));
    EXPECT_TRUE(Sees("Album*")) << "the studio brings the album";
    // The box is gone by now, so this tap has to select the toy: the opening sound stays at one
    // and the select sound is added.
    TapToy(TOY_TYPE::studio);
    EXPECT_EQ(TimesHeard("contents_giftbox_open"), 1);
    EXPECT_TRUE(Heard("contents_tool_select"));
}

TEST_F(Toys, TooFewCoinsBuyNothing) {
    OpenHouse(*this, WithPlayroom().Coins(BALLPOOL_PRICE - 1));
    TapToy(TOY_TYPE::ballpool);
    WaitSeconds(2);
    Shot("for_sale");
    EXPECT_TRUE(Heard("contents_tool_fail"));
    EXPECT_EQ(Coins(), BALLPOOL_PRICE - 1);
    EXPECT_FALSE(IsOut(TOY_TYPE::ballpool));
}

TEST_F(Toys, TwoQuickTapsBuyOnce) {
    // Enough for two, so that a second purchase is possible and would show as 0 coins left instead
    // of 25.
    OpenHouse(*this, WithPlayroom().Coins(2 * BALLPOOL_PRICE));
    TapToy(TOY_TYPE::ballpool);
    TapToy(TOY_TYPE::ballpool);
    WaitForSound("contents_giftbox_open");
    WaitSeconds(1);
    EXPECT_EQ(Coins(), BALLPOOL_PRICE);
    EXPECT_TRUE(SawEvent("coin_use_outside_ballpool"));
    CarryCat(*this, orange, TOY_TYPE::ballpool);
    WaitForSound("contents_tool_ballpool", 2);
}

TEST_F(Toys, AToyIsKeptWhenTheGameEndsWhileItsCoinsFly) {
    OpenHouse(*this, WithPlayroom().Coins(BALLPOOL_PRICE));
    BringIntoView(*this, Toy(TOY_TYPE::ballpool));
    Tap(Selector("Contents").Under("Toy_ballpool"));  // the picture on the tag
    // No wait after the tap: the price and the toy must both have been saved by now, though the
    // coins are still on their way on screen.
    Restart();
    WaitForHouse(*this);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(IsOut(TOY_TYPE::ballpool));
}

TEST_F(Toys, CatsWishMostlyForFreeToysOfTheirOwnWorld) {
    // Each toy but one has something against it: the ball is boxed, the cushion is taken by orange
    // below, and the teacup stands in the other world. Only the dress room is free in the house.
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen().Toy(TOY_TYPE::teacup).BoxedToy(TOY_TYPE::ball));
    CarryCat(*this, orange, TOY_TYPE::cushion);
    WaitFrames(2);
    std::map<TOY_TYPE, int> wishes;
    for (int i = 0; i < 1000; ++i)
        ++wishes[GameData::Instance()->GetDBToyData(ToyManager::Instance()->GetVacancyToyItem()->id).ToyType];
    // With 1000 draws at a chance of 0.29 the spread is about 14, so 50 either way is some three
    // and a half times that and chance seldom breaks it.
    EXPECT_NEAR(wishes[TOY_TYPE::teacup], 290, 50);
    // The two add up to all draws, which proves that neither the boxed ball nor the taken cushion
    // was ever wished for.
    EXPECT_EQ(wishes[TOY_TYPE::dressroom] + wishes[TOY_TYPE::teacup], 1000);
}

TEST_F(Toys, ADoorToySeatsItsCatAndTakesNoMoreTouches) {
    OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio));
    for (const TOY_TYPE door : {TOY_TYPE::dressroom, TOY_TYPE::studio}) {
        CarryCat(*this, sherbet, door);
        WaitFrames(2);
        // The cat is already on its way through the door, so this tap must not open the cat list.
        Tap("CatButton");
        WaitSeconds(0.7);
        Shot(ToString(door));
        EXPECT_FALSE(Sees(With("CatListPopupUI")));
        EXPECT_EQ(Find(Selector("Body").Under("cat_sherbet")).animation, fmt::format("toy_inside/{}", door));
        WaitForSound("contents_2_dressroom_open", 1);
        // The door leads out of the house. A restart brings it back for the next door, and
        // clearing the history makes that door's opening sound count afresh.
        Restart();
        ForgetHistory();
        WaitForHouse(*this);
    }
}

TEST_F(Toys, NewClothesGetAPartyAfterWhichTheHouseCanBePlayed) {
    OpenHouse(*this);
    ScrollTo(*this, -24);
    // These two lines put the game in the state of a return from the dress room with sherbet newly
    // dressed, without a visit there. Both must come before the scene change that starts the
    // party.
    DressRoomScene::CatChanged() = true;
    ContentSelectManager::Instance()->SceneChangeData.SetType(sherbet, TOY_TYPE::dressroom, SCENE_TYPE::toy);
    ContentSelectManager::Instance()->SceneChange(GameData::ContentSelectInsideScene);
    WaitForSound("contents_cat_party");
    WaitSeconds(1.6);
    ShotAtEachShape("party");
    EXPECT_EQ(Find(Selector("Body").Under("cat_sherbet")).animation, "joy");
    EXPECT_EQ(Find(Selector("Body").Under("cat_orange")).animation, "look");
    WaitUntilGone("DressRoomLight", 3);
    // Carrying a cat to a toy and hearing it settle shows that the party has given the controls
    // back.
    CarryCat(*this, orange, TOY_TYPE::cushion);
    WaitForSound("contents_cat_bed", 2);
}

TEST_F(Toys, TheBackKeyOnTheWayThroughADoorLeadsToTheTitle) {
    // Three moments on the way through the door, each from a fresh start. The five seconds after
    // the key let a scene change already under way finish, so it would show if it won over the way
    // to the title.
    for (const double seconds : {0.2, 1.6, 2.2}) {
        OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::studio));
        CarryCat(*this, sherbet, TOY_TYPE::studio);
        WaitSeconds(seconds);
        Back();
        WaitSeconds(5);
        EXPECT_EQ(Scene(), GameData::HomeScene) << seconds;
        EXPECT_FALSE(IsLoading());
        Quit();
    }
}

TEST_F(Toys, EveryToyComesOutOfItsBoxAtOneTapAndForItsPrice) {
    OpenHouse(*this);
    // The rows are read from a running game, hence the house opened above. They are a copy, so
    // they stay usable after Quit.
    const std::vector<DBToyData> rows = GameData::Instance()->DBToyDataList();
    SavedState state = SavedState::EverythingOwned();
    for (const DBToyData& row : rows) {
        state.WithoutToy(row.ToyType);
        // Free toys wait in their boxes, while toys with a price are left unowned and so must be
        // bought. The balloon gets no box and is passed over below.
        if (row.cost == 0 && row.ToyType != TOY_TYPE::balloon) state.BoxedToy(row.ToyType);
    }
    for (const int world : {HOUSE_WORLD, GARDEN_WORLD}) {
        Quit();
        world == HOUSE_WORLD ? OpenHouse(*this, state) : OpenGarden(*this, state.InGarden());
        CatManager::Instance()->CatUnActiveList({});  // their wishes would cover the boxes
        WaitSeconds(1);
        for (const DBToyData& row : rows) {
            if (row.area != world || row.ToyType == TOY_TYPE::balloon) continue;
            SCOPED_TRACE(ToString(row.ToyType));
            // Read anew for each toy, so the difference is the price of this one alone: 0 for a
            // free toy in its box.
            const int coins = Coins();
            BringIntoView(*this, Toy(row.ToyType));
            Shot(ToString(row.ToyType));
            Tap(Selector("Gift*").Under(fmt::format("Toy_{}", row.ToyType)));
            WaitSeconds(1.6);
            EXPECT_TRUE(IsOut(row.ToyType));
            EXPECT_EQ(coins - Coins(), row.cost);
        }
    }
}

TEST_F(Toys, ACatThatIsCalledAsItJumpsOffComesAllTheSame) {
    OpenHouse(*this);
    CarryCat(*this, orange, TOY_TYPE::cushion);
    const auto cat = Get<CatModel>(Cat(orange));
    ScrollTo(*this, 0);
    // The call must come at the very look at which the cat leaves its toy, the moment between
    // riding and walking.
    WaitUntil("it jumps off", [&] { return !cat->IsActiveToy; });
    CatManager::Instance()->CatCall(orange);
    WaitSeconds(0.7);
    EXPECT_NEAR(cat->Object()->Position().x, CameraX(), 0.5f);
}

class Combining : public Journey {
protected:
    /// Lemon and cheese make cookie.
    void Open(int cheeseLevel = GROWN_LEVEL) {
        OpenHouse(*this, SavedState::AfterTutorial().Cat(lemon).Cat(cheese, cheeseLevel));
        machine = Get<ToyItemCombine>();
    }
    void Seat(std::initializer_list<CAT_TYPE> cats) {
        for (const CAT_TYPE cat : cats) {
            // Cats are seated one at a time, with a pause for each to settle before the next is
            // carried in.
            CarryCat(*this, cat, TOY_TYPE::combine);
            WaitSeconds(0.6);
        }
    }
    void WaitUntilEmpty(double seconds) {
        WaitUntil("the machine is empty", [&] { return machine->IsEmptyAll(); }, seconds);
    }
    std::string MachineAnimation() { return Find("Toy_combine/Pivot/Body").animation.value(); }
    static bool OwnsCookie() { return UserControl::UserData().userCatData.Confirm(cookie); }

    Ref<ToyItemCombine> machine;
};

TEST_F(Combining, TheCardCallsTwoCatsWhoMakeAnEgg) {
    Open();
    WaitSeconds(6);
    TapWhenShown(With("CombineUI"));
    WaitSeconds(0.8);
    ShotAtEachShape("called");
    // The called cats stand one unit to either side of the machine, lemon on the left and cheese
    // on the right.
    EXPECT_NEAR(Find(Cat(lemon)).world.x, machine->PointPosition().x - 1, 0.4f);
    EXPECT_NEAR(Find(Cat(cheese)).world.x, machine->PointPosition().x + 1, 0.4f);

    Seat({lemon, cheese});
    WaitForSound("contents_mix_guide", 4);
    Shot("ready");
    Tap("CombineButton");
    WaitSeconds(2.6);
    Shot("combining");
    WaitUntilEmpty(1);
    WaitSeconds(1.5);
    Shot("egg");
    EXPECT_TRUE(CatManager::Instance()->Confirm(cookie));
    EXPECT_FALSE(machine->CombinePlaying());
    EXPECT_EQ(Find("CombineUI*/Result").sprite, "egg_watermelon");
}

TEST_F(Combining, TheCardShakesAnIngredientThatIsNotGrown) {
    Open(BABY_LEVEL);
    WaitSeconds(6);
    TapWhenShown(With("CombineUI"));
    // The card treats its two cats apart: cheese is a baby and gets the refusal, while grown lemon
    // is still called.
    EXPECT_EQ(TimesHeard("contents_mix_none"), 1);
    EXPECT_EQ(TimesHeard("contents_cat_calling"), 1);
}

TEST_F(Combining, CatsThatMakeNothingNewAreSentOff) {
    Open();
    // Three cases, told apart by sound and time: this pair leaves without the failure sound, the
    // next pair leaves with it, and a lone cat may wait for a partner.
    Seat({strawberry, sherbet});
    WaitUntilEmpty(2.1);
    EXPECT_FALSE(Heard("contents_mix_fail"));

    Seat({lemon, pompitto});
    EXPECT_TRUE(Heard("contents_mix_fail"));
    WaitUntilEmpty(2);

    Seat({cheese});
    // Brackets the lone cat's patience: it still sits 14 seconds after Seat returns and is gone by
    // 15.1.
    WaitSeconds(14);
    EXPECT_EQ(machine->PassengerCount(), 1);
    WaitUntilEmpty(1.1);
    EXPECT_FALSE(OwnsCookie());
}

TEST_F(Combining, TheButtonIsDeadOnceACatHasLeft) {
    Open();
    Seat({lemon, cheese});
    CarryCat(*this, cheese, Vec2(1, -2.5f));
    Tap("CombineButton");
    EXPECT_EQ(MachineAnimation(), "off");

    Seat({cheese});
    CatManager::Instance()->CatCall(cheese);
    // Checked without a wait: a called cat must give up its place at once, not when it has walked
    // away.
    EXPECT_EQ(machine->PassengerCount(), 1);
    WaitSeconds(1);

    // Cheese comes back once more, to show that the machine gets ready again after both ways of
    // leaving, and that being stopped then puts it off.
    Seat({cheese});
    EXPECT_EQ(MachineAnimation(), "ready");
    CatManager::Instance()->CatStop(none, true);  // as before a close-up view
    Tap("CombineButton");
    WaitSeconds(4);
    EXPECT_EQ(MachineAnimation(), "off");
    EXPECT_FALSE(OwnsCookie());
}

}  // namespace
