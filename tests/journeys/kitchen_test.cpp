/*
 * Tests the kitchen in the house: food is paid for on its shelf, dragged to the seated cat and
 * eaten, and the house must be as before once the view is left. Open loads the house with a given
 * number of coins, and Seat carries a cat in and remembers it. Feed, WaitForAnimation and
 * ExpectHouseIsBack work on that remembered cat, so Seat has to run before them.
 */
#include "data/user_control.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "toys/kitchen/toy_item_kitchen.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

class Kitchen : public Journey {
protected:
    void Open(int coins) { OpenHouse(*this, SavedState::AfterTutorial().Toy(TOY_TYPE::kitchen).Coins(coins)); }

    void Seat(CAT_TYPE type) {
        CarryCat(*this, type, TOY_TYPE::kitchen);
        cat = Get<CatModel>(Cat(type));
        WaitFor("LeaveViewButton");
        WaitSeconds(1);
    }

    void Feed(const std::string& food) {
        Drag(food, drive::WorldToScreen(cat->Object()->Position() + Vec2(0, 0.6f)));
        WaitForAnimation("kitchen/eat");
    }

    void WaitForAnimation(const std::string& name) {
        WaitUntil(name, [&] { return cat->Skeleton()->AnimationName() == name; }, 8);
    }

    void Scroll(const std::string& arrow) {
        Tap(arrow);
        WaitSeconds(0.4);
    }

    bool IsPriced(const std::string& food) { return Sees(food + "/PriceTag"); }

    void ExpectHouseIsBack() {
        // Lets the way out finish. The checks then cover what the meal changes and has to undo:
        // the camera's size, the cat's scale, the taken seat and the food on the shelf.
        WaitSeconds(2.5);
        EXPECT_EQ(Scene(), "01.ContentSelectInside");
        EXPECT_NEAR(Camera::Main()->orthographicSize, 3.6, 0.01);
        EXPECT_TRUE(Get<ToyItem>(Toy(TOY_TYPE::kitchen))->IsEmptyAll());
        EXPECT_FALSE(cat->IsActiveToy);
        EXPECT_NEAR(cat->Skeleton()->Object()->WorldScale().y, cat->DefaultScale(), 0.01f);
        EXPECT_EQ(Count(With("ToyItemKitchenItem")), 0);
    }

    Ref<CatModel> cat;
};

TEST_F(Kitchen, FoodIsBoughtFedAndGone) {
    Open(3);
    Seat(CAT_TYPE::strawberry);
    EXPECT_TRUE(Heard("narr_kitten_24"));
    ShotAtEachShape("open");

    Drag("food_cheese", Cat(CAT_TYPE::strawberry));
    WaitSeconds(1);
    EXPECT_FALSE(Heard("contents_1_cat_eat")) << "it has not been paid for";

    Tap("food_cheese");
    WaitSeconds(0.4);
    Shot("paying");
    WaitUntilGone("food_cheese/PriceTag");
    EXPECT_EQ(Coins(), 1);

    // The cheese took 2 of the 3 coins. The one left is too little for the watermelon, so this tap
    // must take nothing and leave the price on.
    Tap("food_watermelon");
    WaitForSound("contents_1_food_fail", 1);
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(IsPriced("food_watermelon"));

    const Vec2 onTheShelf = Find("food_cheese").world;
    // Let go away from the cat, the food returns to its place and the serving stays paid for.
    Drag("food_cheese", {1100, 400});
    WaitSeconds(0.6);
    EXPECT_LT(Distance(Find("food_cheese").world, onTheShelf), 0.01f);
    EXPECT_EQ(UserControl::UserData().ContentSelectData.FoodList.size(), 1u);

    Feed("food_cheese");
    WaitForSound("contents_1_cat_eat_wipe");
    // A purchase is good for one meal: after it the price is back and the stored list is empty.
    EXPECT_TRUE(IsPriced("food_cheese"));
    EXPECT_TRUE(UserControl::UserData().ContentSelectData.FoodList.empty());

    TapWhenShown("LeaveViewButton");
    ExpectHouseIsBack();
    Shot("shut");
}

TEST_F(Kitchen, BothKindsOfCatHaveEveryReactionAndBurpAtEachFourthMeal) {
    Open(0);
    for (const CAT_TYPE type : {CAT_TYPE::sherbet, CAT_TYPE::pompitto}) {
        Seat(type);
        const std::string eat = fmt::format("contents_1_{}_eat", GetStringCatSoundkey(type));
        // The count of meals runs on from one cat to the next. Sherbet eats meals 1 to 6 and burps
        // at the 4th; pompitto eats meals 7 to 12 and burps at the 8th and the 12th.
        int meals = type == CAT_TYPE::sherbet ? 0 : 6;
        for (const std::string reaction : {"sweet", "eww", "spicy", "twinkle", "boo", "wonder"}) {
            ForgetHistory();
            // Called directly, because there are no coins to buy food with and the reaction is
            // wanted by name.
            Get<ToyItemKitchen>()->Eat({.animationName = reaction, .particleName = "crumbs_pink"});
            WaitSeconds(0.4);
            if (reaction == "sweet") Shot(fmt::format("{}_eat", type));
            WaitForSound(eat + "_" + reaction, 3);
            WaitSeconds(0.8);
            Shot(fmt::format("{}_{}", type, reaction));
            WaitForSound(eat + "_wipe", 6);
            EXPECT_EQ(Heard(eat + "_burp"), ++meals % 4 == 0) << meals;
        }
        Back();
        ExpectHouseIsBack();
    }
}

TEST_F(Kitchen, TheShelfGoesRoundAndOnlyWhileItIsOpen) {
    Open(20);
    Seat(CAT_TYPE::orange);
    WaitForSound("contents_1_refrigerator_guide", 4);
    Scroll("UpArrow");
    EXPECT_GT(Find("food_cake").world.y, Find("food_fish").world.y);
    EXPECT_FALSE(Sees("food_cheese"));
    for (int row = 0; row < 3; ++row) Scroll("DownArrow");
    Shot("last_rows");
    Scroll("DownArrow");
    // One step up and four down make three steps down in all, and the cake turns up from this side
    // as well, now above the milk.
    EXPECT_GT(Find("food_cake").world.y, Find("food_milk").world.y);
    EXPECT_EQ(Count(With("ToyItemKitchenItem")), 8);

    Tap("DownArrow");
    // The second tap follows after 0.08 s, much sooner than Scroll would allow, and lands a little
    // beside the arrow.
    WaitSeconds(0.08);
    Tap(drive::WorldToScreen(Find("UpArrow").world + Vec2(0.4f, 0)));
    WaitSeconds(0.5);
    EXPECT_EQ(Coins(), 20) << "a hasty tap reached the food behind the arrow";

    Back();
    ExpectHouseIsBack();
    // Forgets the sounds of the scrolling above, so that a move heard now could only come from the
    // tap that follows.
    ForgetHistory();
    Scroll("DownArrow");
    EXPECT_FALSE(Heard("contents_1_refrigerator_move"));
}

TEST_F(Kitchen, TheFountainNextDoorIsNotForSaleDuringTheMeal) {
    // Exactly the price of the fountain, as the last line shows when 15 coins become 0. The
    // refusal during the meal is therefore not for want of money.
    Open(15);
    Resize(1560, 720);
    Seat(CAT_TYPE::orange);
    Shot("wide");
    Tap(Toy(TOY_TYPE::fountain));
    EXPECT_EQ(Coins(), 15);

    Back();
    ExpectHouseIsBack();
    Tap(Selector("Tag").Under("Toy_fountain"));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Kitchen, LeavingWithFoodInHandKeepsTheServing) {
    Open(1);
    Seat(CAT_TYPE::orange);
    Tap("food_lemon");
    WaitUntilGone("food_lemon/PriceTag");
    Down(PointOf("food_lemon"));
    Slide(PointOf(Cat(CAT_TYPE::orange)));
    Shot("in_hand");
    Back();
    // The finger lifts only after Back, so the view is left while the food is still held. The
    // uneaten serving is not tied to a cat: sherbet gets it below without paying again.
    Up();
    ExpectHouseIsBack();

    Seat(CAT_TYPE::sherbet);
    EXPECT_FALSE(IsPriced("food_lemon"));
    Feed("food_lemon");
    WaitForSound("contents_1_cat_eat_eww", 3);

    // Calls the cat away in the middle of its meal. The seat must be free at once, and Back must
    // still lead out of the view.
    CatManager::Instance()->CatCall(CAT_TYPE::sherbet);
    EXPECT_TRUE(Get<ToyItem>(Toy(TOY_TYPE::kitchen))->IsEmptyAll());
    Back();
    ExpectHouseIsBack();
}

}  // namespace
