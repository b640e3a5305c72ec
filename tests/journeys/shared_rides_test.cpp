/*
 * Seats several cats on one toy and checks how they share it: when each gets off, what is drawn
 * and heard, and what happens once the toy is empty. GoTo opens the house or the garden, stores
 * the toy and brings it into view; Seat then sends cats to the next free place. Most checks are
 * about time and start counting when a cat is sent off, not when it has sat down. The stored toy
 * is shared by the helpers, so GoTo must come first in a test.
 */
#include <nlohmann/json.hpp>

#include "engine/render/sorting_group.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "toys/toy_item.h"
#include "toys/water/toy_interaction_fountain.h"
#include "toys/windmill/toy_windmill_wheel.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

/// The toys on which several cats ride at once.
class SharedRides : public Journey {
protected:
    void GoTo(TOY_TYPE type) {
        SavedState state = SavedState::AfterTutorial().GardenOpen().Toy(type);
        // The fountain is the one toy here that stands in the house; the others are reached
        // through the garden.
        type == TOY_TYPE::fountain ? OpenHouse(*this, state) : OpenGarden(*this, state.InGarden());
        CatManager::Instance()->CatColiisionOn(false);  // nobody else gets on
        toy = Get<ToyItem>(Toy(type));
        WaitSeconds(2);  // until the view can be scrolled
        ScrollTo(*this, toy->Object()->Position().x);
    }

    /// As when it has walked up by itself, which lets two set off within one jump.
    Ref<CatModel> Seat(CAT_TYPE type) {
        const auto cat = Get<CatModel>(Cat(type));
        // The free place is asked for at the moment of the call, so the order of the Seat calls
        // decides who sits where. On the seesaw the first cat gets the right end and the second
        // the left.
        cat->CatModelPlayController()->PlayToy(toy->GetInteractionEmpty());
        return cat;
    }

    // Allows 0.3 seconds either way. For 5.7 the cat must still be riding at 5.4 and be gone by
    // 6.0. Time runs from this call, so anything waited before it has to be taken off by the
    // caller.
    void ExpectToLeaveAfter(Ref<CatModel> cat, double seconds) {
        WaitSeconds(seconds - 0.3);
        EXPECT_TRUE(cat->IsActiveToy) << "it left early";
        WaitUntil("it leaves", [&] { return !cat->IsActiveToy; }, 0.6);
    }

    /// Drags round the wheel's hub, from its right.
    void Spin(int degrees) {
        const Vec2 hub = Get<ToyWindmillWheel>()->Object()->Position();
        const auto at = [&](int angle) {
            return drive::WorldToScreen(hub + Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * 1.5f);
        };
        Down(at(0));
        // Moves in steps of ten degrees, so that the turning direction stays clear and more than
        // one full turn is possible. Spin(20) makes two moves, at 10 and at 20.
        for (int angle = 10; angle <= degrees; angle += 10) Move(at(angle));
        Up();
    }

    Ref<ToyItem> toy;
};

TEST_F(SharedRides, EachCatOnTheSwingCountsItsOwnSwings) {
    GoTo(TOY_TYPE::swing);
    // Read from the animation, so the waits below follow if the swing is made slower or faster.
    const double swing = toy->pivot->GetComponentInChildren<SkeletonAnimation>()->AnimationDuration("on");
    const auto first = Seat(CAT_TYPE::strawberry);
    WaitSeconds(0.5 + 1.25 * swing);
    const auto second = Seat(CAT_TYPE::sherbet);
    WaitSeconds(swing);
    Shot("two");
    // With the 1.25 and 1 swings already waited, the first cat leaves about four swings and half a
    // second after it set off. The second came later and is due one swing after that, so a counter
    // shared by both would fail here.
    ExpectToLeaveAfter(first, 1.75 * swing);
    ExpectToLeaveAfter(second, swing);
}

TEST_F(SharedRides, TheTrainRunsOnUntilItsLastCatIsTakenOff) {
    GoTo(TOY_TYPE::train);
    for (const CAT_TYPE type : {CAT_TYPE::strawberry, CAT_TYPE::sherbet, CAT_TYPE::pompitto}) Seat(type);
    for (int shot = 0; shot < 4; ++shot) {
        WaitSeconds(1.1);
        Shot(fmt::format("lap_{}", shot));
    }
    for (const CAT_TYPE type : {CAT_TYPE::strawberry, CAT_TYPE::sherbet, CAT_TYPE::pompitto}) {
        // Checked before each call, with three, two and one cats aboard: the steam must neither
        // stop with the first cat taken off nor be doubled by several riders.
        EXPECT_EQ(Count("Toy_train/Pivot/Steam"), 1);
        CatManager::Instance()->CatCall(type);
        WaitSeconds(0.5);
    }
    EXPECT_EQ(Count("Toy_train/Pivot/Steam"), 0);
}

TEST_F(SharedRides, TheNearerTeacupIsDrawnInFront) {
    GoTo(TOY_TYPE::teacup);
    const auto inLeft = Seat(CAT_TYPE::strawberry)->Object();
    const auto inRight = Seat(CAT_TYPE::sherbet)->Object();
    WaitSeconds(1.3);
    for (int pass = 0; pass < 4; ++pass) {
        // Compares two truths, so it holds whichever cup is in front at that moment: the cat that
        // is lower on the screen is the nearer one, and its cup needs the higher order. The four
        // passes look at different points of the ride.
        EXPECT_EQ(Get<SortingGroup>("Ride/left")->sortingOrder > Get<SortingGroup>("Ride/right")->sortingOrder,
                  inLeft->Position().y < inRight->Position().y);
        Shot(fmt::format("pass_{}", pass));
        WaitSeconds(2.4);
    }
}

TEST_F(SharedRides, TwoCatsThatJumpOnTheSeesawTogetherPlayAndLeaveAtTheirOwnEnds) {
    GoTo(TOY_TYPE::seasaw);
    const auto right = Seat(CAT_TYPE::strawberry);
    // Short enough that the second cat sets off while the first is still jumping.
    WaitSeconds(0.2);
    const auto left = Seat(CAT_TYPE::sherbet);
    WaitSeconds(0.8);
    EXPECT_EQ(right->Skeleton()->AnimationName(), "toy_outside/seasaw_right");
    EXPECT_EQ(left->Skeleton()->AnimationName(), "toy_outside/seasaw_left");
    EXPECT_EQ(TimesHeard("contents_tool_seasaw_2"), 1);
    Shot("two");

    ExpectToLeaveAfter(right, 5.7);
    WaitSeconds(0.5);
    // Nobody waited for the left cat, so it must have got off together with the right one.
    EXPECT_TRUE(toy->IsEmptyAll());
    EXPECT_GT(right->Object()->Position().x, toy->Object()->Position().x + 1);
    EXPECT_LT(left->Object()->Position().x, toy->Object()->Position().x - 1);
}

TEST_F(SharedRides, ACatLeftAloneOnTheSeesawWaitsFiveSeconds) {
    GoTo(TOY_TYPE::seasaw);
    for (const double friendStays : {0.2, 2.0}) {  // called away in the air; in play
        const auto cat = Seat(CAT_TYPE::strawberry);
        WaitSeconds(3);
        Seat(CAT_TYPE::sherbet);
        WaitSeconds(friendStays);
        CatManager::Instance()->CatCall(CAT_TYPE::sherbet);
        // Five seconds count from the moment the friend is called away. The three seconds sat
        // alone before do not shorten them, so the waiting starts over.
        ExpectToLeaveAfter(cat, 5);
        WaitSeconds(2);
    }
}

TEST_F(SharedRides, AnUntouchedWindmillGivesEachCatTenSeconds) {
    GoTo(TOY_TYPE::windmill);
    const auto first = Seat(CAT_TYPE::strawberry);
    WaitSeconds(6);
    const auto second = Seat(CAT_TYPE::sherbet);
    ExpectToLeaveAfter(first, 4.5);
    // Both come to 10.5 seconds after being seated: 6 + 4.5 for the first cat and 4.5 + 6 for the
    // second.
    ExpectToLeaveAfter(second, 6);
    EXPECT_TRUE(Heard("contents_cat_windmill_dizzy"));
}

TEST_F(SharedRides, AGentlePushOfTheWindmillStillEndsTheRide) {
    GoTo(TOY_TYPE::windmill);
    const auto cat = Seat(CAT_TYPE::strawberry);
    WaitSeconds(4);
    Spin(20);
    ExpectToLeaveAfter(cat, 10);
}

TEST_F(SharedRides, TheWindmillSpinsUpToItsLimitAndThrowsAllOffTogether) {
    GoTo(TOY_TYPE::windmill);
    const auto cat = Seat(CAT_TYPE::strawberry);
    Seat(CAT_TYPE::sherbet);
    Seat(CAT_TYPE::pompitto);
    WaitSeconds(2);
    Shot("three");
    const float view = CameraX();
    // Seven and a half turns are more than enough to reach the limit, and the next check shows
    // that the speed stops growing there.
    Spin(7 * 360 + 180);
    EXPECT_NEAR(Get<ToyWindmillWheel>()->VelocityAngle, 750, 10);
    WaitSeconds(15);
    // The long drag went to the wheel and must not have scrolled the garden.
    EXPECT_NEAR(CameraX(), view, 0.2f);
    // The remainder brings the angle into the range from -180 to 180, so a cat at 359.95 counts as
    // -0.05 and still passes as upright.
    EXPECT_NEAR(std::remainder(cat->Object()->Rotation(), 360), 0, 0.1f);
    EXPECT_EQ(toy->PassengerCount(), 3);

    WaitUntil("one is thrown off", [&] { return toy->PassengerCount() < 3; });
    // There is no wait in between: at the first look that finds one cat gone, the others must be
    // gone too.
    EXPECT_TRUE(toy->IsEmptyAll());
    ScrollTo(*this, view - 5);
    EXPECT_LT(CameraX(), view - 3);
}

// A drag round the hub starts and ends on a chair, whose collider is there to take a carried cat.
TEST_F(SharedRides, AnEmptyWindmillCannotBeSpun) {
    GoTo(TOY_TYPE::windmill);
    const auto wheel = Get<ToyWindmillWheel>();
    Spin(360);
    // The bound is the resting speed and not zero, as a wheel left to itself may turn a little.
    EXPECT_LE(std::abs(wheel->VelocityAngle), ToyWindmillWheel::RESTING_SPEED) << "before anyone got on";

    const auto cat = Seat(CAT_TYPE::strawberry);
    WaitSeconds(2);
    CatManager::Instance()->CatCall(CAT_TYPE::strawberry);
    WaitUntil("it is off", [&] { return toy->IsEmptyAll(); });
    Spin(360);
    EXPECT_LE(std::abs(wheel->VelocityAngle), ToyWindmillWheel::RESTING_SPEED) << "after the last cat was taken off";
    EXPECT_FALSE(cat->IsActiveToy);
}

TEST_F(SharedRides, OnlyKittensSpoutOnTheFountain) {
    GoTo(TOY_TYPE::fountain);
    Seat(CAT_TYPE::pompitto);
    const auto cat = Seat(CAT_TYPE::strawberry);
    WaitSeconds(1.5);
    Shot("two");
    // Two cats are seated but there is one jet, and the next check ties it to the kitten's mouth.
    // It is an assertion because that check needs a jet to look at.
    ASSERT_EQ(Count("Jet*"), 1);
    EXPECT_LT(Distance(Find("Jet*").world, cat->Skeleton()->FindSlot("cat_mouth").WorldPosition()), 0.05f);
    WaitUntil("it leaves", [&] { return !cat->IsActiveToy; });
    EXPECT_EQ(Count("Jet*"), 0);
}

TEST_F(SharedRides, AFountainSeatWithoutAJetIsSkipped) {
    GoTo(TOY_TYPE::fountain);
    const auto seats = Get<ToyInteractionFountain>();
    const engine::Json oneJet = {{"toyParticle", "Jet0"}};
    // Overwrites the fountain's field with a list of a single jet before anyone sits down, which
    // leaves the second seat without one. That cat must still ride and leave like the other.
    FieldsOf(*seats).Read(engine::FieldValue(oneJet, seats->Object().Get()));
    const auto first = Seat(CAT_TYPE::strawberry);
    const auto second = Seat(CAT_TYPE::sherbet);
    WaitSeconds(1.5);
    Shot("one jet");
    EXPECT_EQ(Count("Jet*"), 1);
    WaitUntil("both leave", [&] { return !first->IsActiveToy && !second->IsActiveToy; });
    EXPECT_EQ(Count("Jet*"), 0);
}

}  // namespace
