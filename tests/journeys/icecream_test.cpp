/*
 * Runs the garden's ice cream stand, where the first cat to join sells and those after it queue as
 * customers. SetUp sends the grown cats far off, so that a test alone decides who comes. Join, or
 * a drop by hand, brings cats to the stand, and the tests follow the sale through animation names
 * and the order sound. They also take cats, the line or the whole garden away in the middle of it.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "toys/toy_item.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;
using enum CAT_TYPE;

namespace {

class IceCream : public Journey {
protected:
    void SetUp() override {
        OpenGarden(*this, SavedState::AfterTutorial().InGarden().Toy(TOY_TYPE::icecream));
        stand = Get<ToyItem>(Toy(TOY_TYPE::icecream));
        WaitSeconds(2);  // the garden takes no touch at first
        ScrollTo(*this, stand->Object()->Position().x);
        ASSERT_TRUE(Sees(Toy(TOY_TYPE::icecream)));
        CatManager::Instance()->CatColiisionOn(false);
        for (const auto& cat : CatManager::Instance()->GetGrowCatList())
            Put(cat->Type(), {-25, -2.5f});  // out of earshot
    }

    Ref<CatModel> Model(CAT_TYPE type) { return Get<CatModel>(Cat(type)); }

    // The reset comes after the move, so the cat starts afresh at its new place.
    void Put(CAT_TYPE type, Vec2 position) {
        Model(type)->CatModelPlayController()->SetAgnetPosition(position);
        Model(type)->CatModelPlayController()->CatReset();
    }

    // The order of the list matters, as the first cat on an empty stand becomes the seller. A
    // failed ASSERT leaves just this helper, and the test goes on.
    void Join(std::initializer_list<CAT_TYPE> types) {
        for (const CAT_TYPE type : types) {
            Put(type, stand->StartPointPosition());
            ASSERT_TRUE(stand->OnPlay(Model(type)));
        }
    }

    void WaitUntilEating(CAT_TYPE type) {
        // Only the end of the name is compared, because the part before it differs.
        WaitUntil("it eats", [&] { return Model(type)->Skeleton()->AnimationName().ends_with("icecream_eat"); }, 15);
    }

    void ExpectAllHaveLeft() {
        EXPECT_TRUE(stand->IsEmptyAll());
        // The stand is empty at once, but the cats need a moment to get down and return to
        // CatPivot.
        WaitSeconds(0.7);
        for (const auto& cat : CatManager::Instance()->GetGrowCatList()) {
            EXPECT_FALSE(cat->IsActiveToy) << ToString(cat->Type());
            EXPECT_EQ(cat->Object()->Parent(), CatManager::Instance()->CatPivot);
            EXPECT_FALSE(cat->Skeleton()->AnimationName().starts_with("toy_outside"));
        }
    }

    int Orders() { return TimesHeard("contents_tool_icecream"); }

    Ref<ToyItem> stand;
};

TEST_F(IceCream, ADroppedCatSellsToOneNearbyAndLeavesWhenNobodyElseComes) {
    Put(strawberry, stand->StartPointPosition() - Vec2(3, 0));
    PickUpCat(*this, strawberry);
    CarryTo(*this, stand->Object()->Position() + Vec2(-0.7f, 1.2f));
    // Placed before the finger is lifted, so that a cat is near when the seller sits down.
    Put(pompitto, stand->StartPointPosition() - Vec2(1, 0.5f));
    Up();
    WaitForSound("contents_cat_icecream_sit", 2);
    WaitUntilEating(pompitto);
    EXPECT_TRUE(Heard("contents_pompitto_icecream"));

    WaitUntil("the customer has left", [&] { return !Model(pompitto)->IsActiveToy; });
    // 9.8 s after the customer has left the seller still waits, and at 10.2 s it is gone: it gives
    // up after about ten.
    WaitSeconds(9.8);
    EXPECT_FALSE(stand->IsEmptyAll());
    WaitSeconds(0.4);
    ExpectAllHaveLeft();
}

TEST_F(IceCream, EachCustomerOrdersOnceAndTheFifthIsTheLast) {
    // One seller and three customers fill the stand.
    Join({pompitto, strawberry, sherbet, orange});
    EXPECT_TRUE(stand->IsFullAll());
    WaitForSound("contents_tool_icecream");
    for (int shot = 0; shot < 6; ++shot) {
        WaitSeconds(0.75);
        Shot(fmt::format("sale_{}", shot));
    }
    // The six shots take 4.5 s, and the first customer must not order again in that time.
    EXPECT_EQ(Orders(), 1);

    WaitUntilEating(orange);
    // Orange is the third customer, so its meal comes with the third order.
    EXPECT_EQ(Orders(), 3);
    for (const CAT_TYPE type : {strawberry, sherbet}) {
        // Those who have finished join again as the fourth and fifth customers, after whom the
        // stand shuts by itself.
        if (!Model(type)->IsActiveToy) Join({type});
    }
    WaitUntil("the stand shuts", [&] { return stand->IsEmptyAll(); });
    EXPECT_EQ(Orders(), 5);
    EXPECT_EQ(stand->pivot->GetComponentInChildren<SkeletonAnimation>()->AnimationName(), "idle");
}

TEST_F(IceCream, CustomersOnTheirWayStayOutOfALineThatTheWorldHasPutAway) {
    Join({orange, strawberry, sherbet});
    WaitSeconds(0.2);  // the customers are walking up
    stand->Release();  // as a world does a frame before it unloads
    WaitSeconds(3);
    for (const CAT_TYPE type : {strawberry, sherbet}) {
        // A cat still on its way must not go on to take its place and wait in a line that is gone.
        EXPECT_FALSE(Model(type)->Skeleton()->AnimationName().ends_with("_look")) << ToString(type);
    }
}

TEST_F(IceCream, TheLineClosesUpBehindACatThatIsCalledAwayAndEndsWithItsSeller) {
    Join({orange, strawberry, sherbet});
    WaitForSound("contents_tool_icecream");
    CatManager::Instance()->CatCall(strawberry);
    // Moved far off as well, so that it does not come back as a customer.
    Put(strawberry, {-25, -2.5f});
    WaitUntilEating(sherbet);
    EXPECT_FALSE(Model(strawberry)->Skeleton()->AnimationName().starts_with("toy_outside"));

    Join({pompitto});
    // Orange joined first and is the seller, so calling it sends the others away too.
    CatManager::Instance()->CatCall(orange);
    ExpectAllHaveLeft();

    Join({sherbet});
    WaitSeconds(0.2);  // in mid-jump
    CatManager::Instance()->CatCall(sherbet);
    // The cat is free at once, though it takes up to half a second to be back under CatPivot.
    EXPECT_FALSE(Model(sherbet)->IsActiveToy);
    WaitSeconds(0.5);
    EXPECT_EQ(Model(sherbet)->Object()->Parent(), CatManager::Instance()->CatPivot);
}

TEST_F(IceCream, TheGardenCanBeLeftWhileACustomerWalksUp) {
    Join({orange});
    WaitForSound("contents_cat_icecream_sit", 2);
    Put(strawberry, stand->StartPointPosition() - Vec2(2, 0));
    ASSERT_TRUE(stand->OnPlay(Model(strawberry)));
    // Strawberry is still walking when the garden is left, and it must not arrive in the house as
    // a cat at play.
    WaitSeconds(0.3);
    Back();
    WaitForHouse(*this);
    WaitSeconds(1);
    EXPECT_FALSE(Model(strawberry)->IsActiveToy);
}

}  // namespace
