/*
 * Plays whole visits to the dress room through the running game and checks what the cat wears,
 * what was paid and what is stored. A test opens the house from a prepared save, goes in with a
 * cat by way of dress_steps, and reads the outfit from the attachments on the cat's skeleton, in
 * the shop or back at home. Restarts in between show that the result comes from the save and not
 * from memory.
 */
#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/skeleton/skeleton_animation.h"
#include "journeys/dress_steps.h"
#include "journeys/journey.h"

using namespace Tuvani::Velvetpaw;
using namespace dress_steps;
using namespace world_steps;
using enum CAT_CUSTOMIZE;
using enum CAT_TYPE;

namespace {

constexpr int GIFT = 12;

class DressRoom : public Journey {
protected:
    std::string Worn(const Selector& body, const char* slot) {
        return std::string(Get<SkeletonAnimation>(body)->FindSlot(slot).Attachment());
    }

    // Joins the four slots with spaces, so a bare slot leaves an empty place between them. The
    // left wing stands for the pair.
    std::string Outfit(const Selector& body) {
        return fmt::format("{} {} {} {}", Worn(body, "hair"), Worn(body, "eye"), Worn(body, "neck"),
                           Worn(body, "wing_left"));
    }

    // The house can hold several cats, so the body is looked up beneath the object of the one that
    // is meant.
    static Selector AtHome(CAT_TYPE cat) { return Selector("Body").Under(fmt::format("cat_{}", cat)); }
};

TEST_F(DressRoom, BoughtClothesComeHomeToAPartyAndAreStillWornAfterARestart) {
    constexpr const char* OUTFIT = "hair_9 eye_3 neck_6 wing_2";
    OpenHouse(*this, SavedState::AfterTutorial().Coins(50));
    EnterDressRoom(*this, sherbet);
    EXPECT_TRUE(Heard("narr_kitten_25"));
    EXPECT_FALSE(Sees("Done"));
    EXPECT_EQ(Count(Item(hair, GIFT)), 0);
    Shot("shop");

    for (const auto& [part, index] : {std::pair{hair, 9}, {eye, 3}, {neck, 6}, {wing, 2}}) {
        ChooseItem(*this, part, index);
        WaitSeconds(0.3);
        Shot(ToString(part));
    }
    WaitSeconds(1);
    ShotAtEachShape("dressed");
    EXPECT_EQ(Outfit("Boutique/Cat"), OUTFIT);
    EXPECT_EQ(TimesHeard("dress_purchase"), 4);
    EXPECT_EQ(TimesHeard("narr_kitten_28"), 1);

    ConfirmOutfit(*this);
    WaitSeconds(1.5);
    ShotAtEachShape("dance");
    ComeHomeToParty(*this);
    Shot("home");
    EXPECT_EQ(Outfit(AtHome(sherbet)), OUTFIT);

    Restart();
    WaitForHouse(*this);
    Shot("restarted");
    // The outfit is compared a second time because the first look at home could still be fed by
    // what the visit left in memory.
    EXPECT_EQ(Outfit(AtHome(sherbet)), OUTFIT);
    // From 50 coins to 15, the four pieces cost 35 together.
    EXPECT_EQ(Coins(), 15);
}

TEST_F(DressRoom, PompittoDressesUpAndTakesItsHatOffAgain) {
    OpenHouse(*this, SavedState::AfterTutorial().Coins(25));
    DressUp(*this, pompitto, 3);
    EXPECT_TRUE(Heard("dress_pompitto_dance"));
    EXPECT_FALSE(Heard("narr_kitten_28"));

    EnterDressRoom(*this, pompitto);
    EXPECT_TRUE(Heard("narr_kitten_26"));
    Shot("pompitto");
    // DressUp left this very hat on the cat, so choosing it changes nothing and there is no outfit
    // to confirm.
    ChooseItem(*this, hair, 3);
    EXPECT_FALSE(Sees("Done")) << "it wore that already";
    Tap("Boutique/Cat");
    EXPECT_NE(Find("Boutique/Cat").animation, "idle");

    TapWhenShown("TakeOff");
    TapWhenShown("BackButton");
    ComeHomeToParty(*this);
    EXPECT_EQ(Worn(AtHome(pompitto), "hair"), "");
    EXPECT_EQ(Worn(AtHome(pompitto), "eye"), "eye_3");
}

TEST_F(DressRoom, WithTooFewCoinsNothingIsStored) {
    OpenHouse(*this, SavedState::AfterTutorial().Coins(4));
    EnterDressRoom(*this, orange);
    // Taken once the shop is open, so that whatever entering it writes is not mistaken for a
    // purchase.
    const auto before = StoredPrefs();

    ChooseItem(*this, hair, 3);
    WaitSeconds(1.5);
    TapWhenShown(Selector("Close").Under("CoinRewardADSPopupUI"));
    WaitUntilGone(With("CoinRewardADSPopupUI"));
    // The first attempt brings up the offer of coins, the second only the sound of refusal. The
    // item takes 5 coins, as the visit with hasty taps shows, and 4 are one too few.
    ChooseItem(*this, hair, 3);
    WaitSeconds(2);
    EXPECT_TRUE(Heard("dress_purchase_fail"));
    EXPECT_FALSE(Sees(With("CoinRewardADSPopupUI")) || Sees("Done"));
    EXPECT_EQ(StoredPrefs(), before);

    Back();
    WaitForHouse(*this);
    WaitSeconds(3);
    EXPECT_FALSE(Heard("contents_cat_party"));
}

TEST_F(DressRoom, AGiftIsMarkedAsNewUntilItHasBeenTriedOn) {
    OpenHouse(*this, SavedState::AfterTutorial().Wearing(sherbet, hair, GIFT));
    EnterDressRoom(*this, orange);
    Shot("gift");
    EXPECT_TRUE(Sees(Item(hair, GIFT))) << "the list has scrolled to it";
    // One mark is on the category's button and one on the item's, so opening another category
    // leaves a single mark.
    EXPECT_EQ(Count("New"), 2);

    OpenCategory(*this, eye);
    EXPECT_EQ(Count("New"), 1) << "only on the category";
    ChooseItem(*this, hair, GIFT);
    WaitUntilGone("New");
    TapWhenShown("TakeOff");

    Restart();
    WaitForHouse(*this);
    EnterDressRoom(*this, orange);
    // Checked after a restart, since the mark must stay away for good once the gift was tried on,
    // even though it was taken off again.
    EXPECT_EQ(Count("New"), 0);
    EXPECT_EQ(Prefs::GetString(DGameKeyBundle::DressRoomNewItemWatched), R"({"hair":[12]})");
}

TEST_F(DressRoom, TheBackKeyUnderTheLoadingScreenLeavesTheShopAlive) {
    OpenHouse(*this);
    CarryCat(*this, orange, TOY_TYPE::dressroom);
    WaitUntil("the room is there", [this] { return Count("Boutique") > 0; });
    // The back key has to arrive while the loading screen still covers a room that already exists.
    // Without this check the test could pass without meeting that moment.
    ASSERT_TRUE(IsLoading());
    Back();
    WaitForShop(*this);
    ChooseItem(*this, hair, 0);
    EXPECT_EQ(Worn("Boutique/Cat", "hair"), "hair_0");
}

TEST_F(DressRoom, HastyTapsAtBothEndsOfAVisitDoNoHarm) {
    OpenHouse(*this, SavedState::AfterTutorial().Coins(5));
    CarryCat(*this, orange, TOY_TYPE::dressroom);
    WaitFor("TakeOff");
    WaitSeconds(0.25);
    Tap("TakeOff");  // no category is open yet

    WaitForShop(*this);
    TapWhenShown(Item(hair, 3));
    WaitSeconds(0.2);
    Back();  // the coins are still flying
    WaitForHouse(*this);
    // Long enough for anything the visit left running to show itself, such as a second change of
    // scene.
    WaitSeconds(5);
    EXPECT_EQ(Scene(), GameData::ContentSelectInsideScene);
    // Leaving early does not undo the purchase: the hat is owned and all 5 coins are gone.
    EXPECT_TRUE(UserControl::UserData().customizeData.Confirm(hair, 3));
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
