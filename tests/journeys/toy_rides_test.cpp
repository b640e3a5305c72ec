/*
 * Carries cats onto one toy after another and checks the ride from the drop to the moment the seat
 * is free again. Each row of a table is one toy and runs through both tests: SetUp opens the world
 * that toy stands in and keeps the toy, DropOnToy puts a cat on it, and ExpectFree says what must
 * hold of cat and toy afterwards. One test lets the ride end by itself, the other calls the cat
 * away in the middle.
 */
#include "data/game_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

/// A toy whose ride ends by itself.
struct Ride {
    TOY_TYPE toy;
    // Must stay below `toy`, which it reads: a row that gives no word takes the toy's own name, so
    // ball listens for "contents_tool_ball", while seasaw overrides it and listens for
    // "contents_tool_seasaw_1".
    std::string soundWord = ToString(toy);  ///< as in "contents_cat_ball"
    bool toySounds = true;                  ///< "contents_tool_ball" plays too
    int world = HOUSE_WORLD;
};

const Ride RIDES[] = {
    {.toy = TOY_TYPE::cushion, .soundWord = "bed", .toySounds = false},
    {.toy = TOY_TYPE::ball},
    {.toy = TOY_TYPE::trampoline},
    {.toy = TOY_TYPE::mouse},
    {.toy = TOY_TYPE::sandbag},
    {.toy = TOY_TYPE::ballpool},
    {.toy = TOY_TYPE::fishbowl},
    {.toy = TOY_TYPE::house, .soundWord = "bed", .toySounds = false},
    {.toy = TOY_TYPE::toilet},
    {.toy = TOY_TYPE::bathtub},
    {.toy = TOY_TYPE::fountain},
    {.toy = TOY_TYPE::swing, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::teacup, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::train, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::windmill, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::water, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::bubble, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::seasaw, .soundWord = "seasaw_1", .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::tube, .world = GARDEN_WORLD},
    {.toy = TOY_TYPE::sunbed, .world = GARDEN_WORLD},
};

class ToyRides : public Journey, public testing::WithParamInterface<Ride> {
protected:
    void SetUp() override {
        SavedState state = SavedState::AfterTutorial().GardenOpen().Toy(GetParam().toy);
        GetParam().world == HOUSE_WORLD ? OpenHouse(*this, state) : OpenGarden(*this, state.InGarden());
        toy = Get<ToyItem>(Toy(GetParam().toy));
        CatManager::Instance()->CatColiisionOn(false);  // nobody else gets on
    }

    Ref<CatModel> DropOnToy(CAT_TYPE type) {
        CarryCat(*this, type, GetParam().toy);
        const auto cat = Get<CatModel>(Cat(type));
        // IsActiveToy is set before the ride proper, so callers that need the cat in its seat
        // still have to wait for IsRiding.
        WaitUntil("the toy takes the cat", [&] { return cat->IsActiveToy; }, 1);
        return cat;
    }

    bool IsRiding(Ref<CatModel> cat) const {
        return cat->Object()->IsBelow(toy->Object()) &&
               cat->Skeleton()->AnimationName().starts_with(toy->toyDBData->animationname);
    }

    void ExpectFree(Ref<CatModel> cat) {
        EXPECT_TRUE(toy->IsEmptyAll());
        EXPECT_FALSE(cat->IsActiveToy);
        EXPECT_EQ(cat->Object()->Parent(), CatManager::Instance()->CatPivot);
        EXPECT_EQ(cat->Skeleton()->maskInteraction, MaskInteraction::None);
        EXPECT_NEAR(cat->Skeleton()->Object()->WorldScale().y, cat->DefaultScale(), 0.01f);
        // The remainder brings full turns back to about zero: 359.8 degrees becomes -0.2 and
        // passes, as does -360.
        EXPECT_NEAR(std::remainder(cat->Object()->Rotation(), 360), 0, 0.5f);
        EXPECT_FALSE(Sees("09_mini_fly_up")) << "it still snores";
    }

    Ref<ToyItem> toy;
};

TEST_P(ToyRides, ACatRidesToTheEndAndLandsOnTheFloor) {
    // The second cat gets on the toy the first has just left, so a seat that stays taken fails
    // here too.
    for (const CAT_TYPE type : {CAT_TYPE::strawberry, CAT_TYPE::pompitto}) {
        const auto cat = DropOnToy(type);
        WaitUntil("it rides", [&] { return IsRiding(cat); }, 3);
        WaitForSound(fmt::format("contents_{}_{}", GetStringCatSoundkey(type), GetParam().soundWord), 1);
        EXPECT_EQ(Heard("contents_tool_" + GetParam().soundWord), GetParam().toySounds);
        for (int shot = 0; shot < 4; ++shot) {
            WaitSeconds(0.55);
            Shot(fmt::format("{}_{}", type, shot));
        }

        // Keeps the last position seen while the cat still belonged to the toy: the look that
        // finds no ToyInteraction returns before writing, so later walking cannot change it.
        Vec2 landing;
        WaitUntil("it has got off", [&] {
            if (!cat->CatModelPlayController()->ToyInteraction) return true;
            landing = cat->Object()->Position();
            return false;
        });
        EXPECT_TRUE(Get<NavSurface>()->SamplePosition(landing, 0.25f)) << "it lands off the floor";
        WaitSeconds(0.6);
        ExpectFree(cat);
    }
}

TEST_P(ToyRides, ACatThatIsCalledAwayLeavesItsSeatFree) {
    for (const double secondsAfterTheDrop : {0.2, 1.5}) {  // in mid-jump, in mid-ride
        const auto cat = DropOnToy(CAT_TYPE::sherbet);
        WaitSeconds(secondsAfterTheDrop);
        CatManager::Instance()->CatCall(CAT_TYPE::sherbet);
        WaitSeconds(2);
        ExpectFree(cat);
        // Freeing the seat is not enough: the toy's own skeleton must have gone back to rest as
        // well.
        EXPECT_EQ(toy->pivot->GetComponentInChildren<SkeletonAnimation>()->AnimationName(), "idle");
    }
}

// The toy names the test, and GoogleTest wants these names unique, so a toy may stand in RIDES
// only once.
INSTANTIATE_TEST_SUITE_P(Each, ToyRides, testing::ValuesIn(RIDES),
                         [](const auto& info) { return ToString(info.param.toy); });

}  // namespace
