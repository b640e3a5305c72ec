/*
 * Follows the showcase from its arrival as a present to its last figure, and checks that coins,
 * figures and sparkles survive being interrupted. A test opens the house from a saved state, acts
 * through the showcase steps, and compares two views: the stored list of figures and the colour of
 * the slots on screen. These differ on purpose while a capsule is being revealed, because the
 * figure is stored at the payment and coloured at the end. Restarting shows what was really saved.
 */
#include "data/d_game_key_bundle.h"
#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "journeys/journey.h"
#include "journeys/showcase_steps.h"
#include "journeys/tutorial_steps.h"

using namespace Tuvani::Velvetpaw;
using namespace showcase_steps;
using namespace world_steps;

namespace {

class Showcase : public Journey {
protected:
    void Visit(int figures, int coins) {
        OpenHouse(*this, SavedState::EverythingOwned().Figures(figures).Coins(coins));
    }
    void ComeBack() {
        Restart();
        WaitForHouse(*this);
    }

    static Selector Slot(CAT_TYPE type) { return Selector(fmt::format("Slot_{}", type)); }
    // An owned figure has its full red channel; one that is missing is tinted darker. The picture
    // is the first child of the slot.
    bool IsInColour(CAT_TYPE type) { return Find(Slot(type)).object->Child(0)->GetComponent<Sprite>()->color.r == 1; }
    int CountInColour() {
        return static_cast<int>(std::ranges::count_if(AllCatTypes(), [&](CAT_TYPE type) { return IsInColour(type); }));
    }
};

TEST_F(Showcase, TheLastCatGrowsAndTwoPresentsBringItAndTheMachine) {
    // One cat is still a baby and both toys are absent, so raising that cat is the last step
    // before the presents.
    OpenHouse(*this, SavedState::EverythingOwned()
                         .WithoutToy(TOY_TYPE::showcase)
                         .WithoutToy(TOY_TYPE::ballmachine)
                         .Cat(CAT_TYPE::rainbow, BABY_LEVEL));
    EXPECT_FALSE(Sees(Toy(TOY_TYPE::showcase)));
    tutorial_steps::RaiseCat(*this, CAT_TYPE::rainbow);
    WaitForSound("narr_kitten_67");
    WaitSeconds(1.5f);
    Shot("all_grown");
    WaitForSound("hidden_box_appear");
    WaitSeconds(1);
    ShotAtEachShape("presents");
    WatchPresentsArrive(*this);
    Shot("landed");

    Unwrap(*this, TOY_TYPE::showcase);
    // The tap that unwraps the showcase must not open its close-up as well.
    EXPECT_FALSE(Heard("hidden_zoom"));
    Unwrap(*this, TOY_TYPE::ballmachine);
    EXPECT_TRUE(Heard("narr_kitten_69"));
    EXPECT_EQ(CountInColour(), 0);
    WaitFor("CoinTag");
    WaitSeconds(1);
    ShotAtEachShape("unwrapped");
    EXPECT_TRUE(IsInColour(BuyCapsule(*this)));
    EXPECT_EQ(CountInColour(), 1);
}

TEST_F(Showcase, LongNineteenCapsulesFillItAndEverybodyCheers) {
    Visit(0, 190);
    for (int count = 1; count <= 19; ++count) {
        // Looked at before each purchase, so a celebration that came before the nineteenth figure
        // would be noticed.
        EXPECT_FALSE(SawEvent("session_start_showcase_full") || Heard("narr_kitten_42_edit"));
        BuyCapsule(*this);
        ASSERT_EQ(CountInColour(), count);
        ASSERT_EQ(Coins(), 190 - 10 * count);
    }
    EXPECT_TRUE(Heard("narr_kitten_42_edit"));
    EXPECT_TRUE(SawEvent("session_start_showcase_full"));
    EXPECT_TRUE(Heard("hidden_toy_cat_collection"));
    EXPECT_EQ(TimesHeard("hidden_slot_01"), 19) << "each lever was turned by hand";
    WaitSeconds(2.3f);
    Shot("celebration");

    WaitSeconds(4);
    EXPECT_FALSE(Sees("CoinTag"));
    // The showcase is full and no coins are left, yet the machine still plays. The count below
    // shows that it adds no figure.
    TapBallMachine(*this);
    WaitSeconds(1.3f);
    Shot("for_fun");
    EXPECT_TRUE(Heard("hidden_done"));
    EXPECT_EQ(Figures().size(), 19u);

    OpenShowcase(*this);
    WaitSeconds(2.5f);
    ShotAtEachShape("full");
}

TEST_F(Showcase, TheMachinePlaysByItselfAndTheNewFigureSparklesOnce) {
    Visit(9, 10);
    TapBallMachine(*this);
    EXPECT_EQ(Coins(), 0);
    // Read right after the tap: the coins are gone and the figure is already stored, long before
    // it is shown. From here nobody touches the lever or the capsule, so the machine has to go on
    // alone.
    const CAT_TYPE figure = Figures().back();
    WaitFor("LeverGuide");
    WaitSeconds(0.5f);
    ShotAtEachShape("lever");
    WaitForSound("hidden_giftball_guide");
    WaitSeconds(0.3f);
    Shot("capsule");
    WaitForSound("narr_pompitto_get");
    WaitSeconds(0.7f);
    ShotAtEachShape("figure");
    EXPECT_TRUE(Find("HiddenCat").sprite.value_or("").ends_with(fmt::format("hidden_{}", figure)));
    EXPECT_FALSE(IsInColour(figure));
    WaitForEndOfReveal(*this);
    EXPECT_TRUE(IsInColour(figure));

    OpenShowcase(*this);
    Shot("sparkle");
    EXPECT_EQ(TimesHeard("hidden_toy_cat_particle"), 1);
    Tap(Slot(figure));
    EXPECT_EQ(TimesHeard("hidden_toy_cat_be"), 1);
    // The draw yields a figure that is not owned yet, which is why its slot answers with the other
    // sound.
    Tap(Slot(UserControl::UserData().HiddenData.GetRandomCat()));
    EXPECT_EQ(TimesHeard("hidden_toy_cat_missing"), 1);
    CloseShowcase(*this);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 3.6, 0.01);
    EXPECT_TRUE(Sees("CoinTag"));

    OpenShowcase(*this);
    // Still 1 after the second opening: the sparkle was used up by the first.
    EXPECT_EQ(TimesHeard("hidden_toy_cat_particle"), 1);
    EXPECT_EQ(TimesHeard("hidden_toy_cat_be") + TimesHeard("hidden_toy_cat_missing"), 2)
        << "only a close-up's taps count";
}

TEST_F(Showcase, ACatInFrontOfItTakesTheTouch) {
    OpenHouse(*this, SavedState::AfterTutorial().Toys({TOY_TYPE::showcase, TOY_TYPE::ballmachine}));
    const auto cabinet = Get<Collider>(Toy(TOY_TYPE::showcase));
    CarryCat(*this, CAT_TYPE::orange, Vec2(2.1f, -1.2f));
    WaitSeconds(1);
    const Vec2 head = Get<Collider>(Cat(CAT_TYPE::orange))->Bounds().Center() + Vec2(0, 0.5f);
    // Makes sure the point lies on the cabinet too. Otherwise the missing zoom would prove nothing
    // about who takes the touch.
    ASSERT_TRUE(cabinet->OverlapPoint(head));
    Tap(drive::WorldToScreen(head));
    EXPECT_FALSE(Heard("hidden_zoom"));
}

// The cabinet's present is small, and the curtain behind the cabinet shows until it is unwrapped.
TEST_F(Showcase, ItsPresentLeavesTheCurtainToTheTouch) {
    OpenHouse(*this, SavedState::AfterTutorial().BoxedToy(TOY_TYPE::showcase).Toy(TOY_TYPE::ballmachine));
    BringIntoView(*this, "curtain");
    Tap("curtain");
    EXPECT_EQ(Find("curtain").animation, "touch");
    EXPECT_FALSE(Heard("contents_giftbox_open"));

    Unwrap(*this, TOY_TYPE::showcase);
    EXPECT_TRUE(Heard("contents_giftbox_open"));
    const Vec2 area = Get<Collider>(Toy(TOY_TYPE::showcase))->Bounds().Size();
    // Compares width and height together, to see that the small area used while it was wrapped has
    // been replaced.
    EXPECT_LT(Distance(area, Vec2(3.7f, 4.5f)), 0.01f) << "its own area again";
}

TEST_F(Showcase, TooFewCoinsStoreNothing) {
    // One coin short of the price.
    Visit(3, 9);
    TapBallMachine(*this);
    WaitSeconds(3);
    EXPECT_TRUE(Heard("contents_list__egg_fail"));
    EXPECT_EQ(Count(With("HiddenBallMachine")), 0);
    // After the restart the figures, the coins and the absent sparkle list come from storage, so a
    // half-finished purchase would show up here.
    ComeBack();
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(Figures().size(), 3u);
    EXPECT_FALSE(Prefs::HasKey(DGameKeyBundle::HiddenShowcaseParticleList));
}

TEST_F(Showcase, LeavingBetweenPaymentAndRevealLosesNothing) {
    Visit(0, 100);
    TapBallMachine(*this);
    ComeBack();

    // While the coins fly, at the lever, with the capsule out, and as the figure is shown.
    for (const float seconds : {0.1f, 4.f, 11.f, 18.f}) {
        TapBallMachine(*this);
        WaitSeconds(seconds);
        Back();
        WaitForScene("3.Home");
        tutorial_steps::EnterHouse(*this);
        WaitForHouse(*this);
    }
    // One purchase ended by the restart and four by the back key make five: 50 of the 100 coins
    // are spent and five figures are there.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CountInColour(), 5);
    OpenShowcase(*this);
    // No close-up was opened before, so the five sparkles are still waiting.
    EXPECT_EQ(Count("27_mini_light_tail*"), 5);
}

TEST_F(Showcase, FiguresWonWhileItIsStillWrappedAreInsideAndSparkle) {
    // The set that owns everything includes the showcase, so it is taken out first and put back
    // wrapped.
    OpenHouse(*this, SavedState::EverythingOwned().WithoutToy(TOY_TYPE::showcase).BoxedToy(TOY_TYPE::showcase));
    BuyCapsule(*this);
    ComeBack();
    // One figure is won before the restart and one after it, so the sparkles counted at the end
    // cover a stored figure and a fresh one.
    BuyCapsule(*this);
    EXPECT_FALSE(Heard("hidden_toy_cat_put"));
    Unwrap(*this, TOY_TYPE::showcase);
    EXPECT_EQ(CountInColour(), 2);
    OpenShowcase(*this);
    EXPECT_EQ(Count("27_mini_light_tail*"), 2);
}

}  // namespace
