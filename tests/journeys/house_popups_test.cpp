/*
 * Plays the house's popups as a child would and checks coins, owned cats, sounds and what is left
 * on screen. Tests begin with OpenHouse, which takes a SavedState when the start matters, then
 * open a popup through Open and act on its rows or buttons. Time passes through waits and clock
 * jumps, so a check holds only after the wait above it. The last test leaves the buttons aside and
 * opens and closes six popups through UIManager.
 */
#include "data/user_control.h"
#include "hud/popups/attendancy_popup_ui.h"
#include "hud/popups/cat_egg_time_popup_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/popups/coin_gift_popup_ui.h"
#include "hud/popups/coin_reward_ads_popup_ui.h"
#include "hud/popups/game_list_popup_ui.h"
#include "hud/ui_manager.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "world/cats/cat_egg_model.h"

namespace {

using namespace Tuvani::Velvetpaw;
using namespace std::chrono_literals;
using namespace world_steps;

class HousePopups : public Journey {
protected:
    // The extra 1.1 s lets the popup finish popping in, so that the taps and shots that follow
    // meet it at rest.
    void Open(const char* button, const char* popup) {
        TapWhenShown(button);
        WaitFor(With(popup));
        WaitSeconds(1.1f);
    }

    // The cat list must be open already, since the row is looked up in the popup itself.
    void TapRow(CAT_TYPE type) { TapWhenShown(Get<CatListPopupUI>()->GetCatListPopupUIItem(type)->Object()); }

    static bool Owns(CAT_TYPE type) { return UserControl::UserData().userCatData.Confirm(type); }
};

TEST_F(HousePopups, AnEggIsBoughtOnceAnOpeningAndOnlyWithEnoughCoins) {
    OpenHouse(*this, SavedState::AfterTutorial().Coins(26));
    Open("CatButton", "CatListPopupUI");
    ShotAtEachShape("cat_list");

    TapRow(CAT_TYPE::forest);
    EXPECT_TRUE(Heard("contents_list__egg_fail"));
    TapRow(CAT_TYPE::cookie);
    // Sounds are counted over the whole test so far, not from the last tap.
    EXPECT_EQ(TimesHeard("contents_list_egg_guide"), 2);

    // The second tap goes out with no wait, while the purchase of lemon is still under way.
    TapRow(CAT_TYPE::lemon);
    Tap(Get<CatListPopupUI>()->GetCatListPopupUIItem(CAT_TYPE::cheese)->Object());
    UIManager::Instance()->UI_PopupClose();  // while the coins fly, so that the purchase closes it a second time
    WaitUntilGone(With("CatListPopupUI"));
    WaitSeconds(2);
    // 26 coins less the 10 for lemon leave 16. A lower figure would mean that a second egg was
    // charged in the same opening.
    EXPECT_EQ(Coins(), 16);
    EXPECT_TRUE(Owns(CAT_TYPE::lemon) && SawEvent("coin_use_cat_lemon"));
    EXPECT_FALSE(Owns(CAT_TYPE::cheese) || Owns(CAT_TYPE::forest));
    EXPECT_TRUE(Sees(With("CoinBoxUI").Under("AbsoluteUI")));
    Shot("egg");
}

TEST_F(HousePopups, TheListLeadsToAnEggAndCallsAGrownCat) {
    // Lemon is still an egg and sherbet is not, so the two rows are answered differently.
    OpenHouse(*this, SavedState::AfterTutorial().Cat(CAT_TYPE::lemon, EGG_LEVEL));
    ScrollTo(*this, -15);
    Open("CatButton", "CatListPopupUI");
    TapRow(CAT_TYPE::sherbet);
    WaitSeconds(2);
    EXPECT_TRUE(Sees(Cat(CAT_TYPE::sherbet)));
    // The view was scrolled to -15 and is still left of -10: the cat came to the view, not the
    // view to the cat.
    EXPECT_LT(CameraX(), -10);

    Open("CatButton", "CatListPopupUI");
    TapRow(CAT_TYPE::lemon);
    WaitFor(Cat(CAT_TYPE::lemon));
    WaitUntilGone("Block");
}

TEST_F(HousePopups, AnAdvertTakesTwentyMinutesOffAnEggUntilItIsReady) {
    OpenHouse(*this, SavedState::AfterTutorial().Egg(CAT_TYPE::rainbow, 4min));
    // The text under Later tells what would remain after the advert. 05: thus means about 25
    // minutes to go now, and the second advert takes 20 from those 5 and stops at 00:00.
    for (const char* left : {"05:", "00:00"}) {
        TapWhenShown(With("UIInputCatEggSlider"));
        WaitFor(Saying(left).Under("Later"));
        WaitSeconds(1);
        Shot("egg_time");
        TapWhenShown("Watch");
        WaitUntilGone(With("CatEggTimePopupUI"));
    }
    WaitForSound("contents_egg_jump");
    EXPECT_FALSE(Sees(With("UIInputCatEggSlider")));
}

TEST_F(HousePopups, AClockSetBackCostsAnEggNoMoreThanItsWholeWait) {
    OpenHouse(*this, SavedState::AfterTutorial().Egg(CAT_TYPE::cheese, 0s));
    // The egg's start now lies 25 hours ahead of the clock. Counting plainly from it would add
    // those hours to the wait, but the egg must hatch within 15 s of the restart.
    JumpClock(-25h);
    WaitSeconds(20);
    EXPECT_TRUE(Sees(With("UIInputCatEggSlider")));
    Restart();
    WaitForHouse(*this);
    WaitUntilGone(With("UIInputCatEggSlider"), 15);
}

TEST_F(HousePopups, TheCoinAdvertPaysTenOnlyWhenWatchedToTheEnd) {
    for (const auto& [answer, coins] : {std::pair{host::AdvertOutcome::Close, 0}, {host::AdvertOutcome::Reward, 10}}) {
        // Set ahead of OpenHouse, so that the house starts with this outcome. Quit at the end of
        // the pass gives the next one a fresh start.
        options.advert = answer;
        OpenHouse(*this);
        Open("PlusButton", "CoinRewardADSPopupUI");
        Shot("coin_advert");
        TapWhenShown("Watch");
        WaitSeconds(8);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Find("CoinText").text, std::to_string(coins));
        // An advert broken off leaves the popup open for another try, while a paid one closes it.
        EXPECT_EQ(Sees(With("CoinRewardADSPopupUI")), coins == 0);
        Quit();
    }
}

TEST_F(HousePopups, TheDailyGiftComesOnceADayAsClothesOrCoins) {
    OpenHouse(*this, SavedState::AfterTutorial().GiftDue(0));
    WaitForSound("contents_daily_check");
    Shot("week");
    WaitForSound("contents_daily_pop");
    WaitSeconds(0.6f);
    Shot("gift");
    WaitUntilGone(With("AttendancyPopupUI"));
    EXPECT_TRUE(Heard("narr_kitten_17") && Sees(Toy(TOY_TYPE::dressroom)));

    Restart(24h);
    WaitForSound("contents_daily_pop");
    WaitUntilGone(With("AttendancyPopupUI"));
    // An hour after the second gift no third may come, so the coins stay at the 10 of day two and
    // the week shows two checks.
    Restart(1h);
    WaitForHouse(*this);
    WaitSeconds(3);
    EXPECT_EQ(Coins(), 10);

    Open("AttendanceButton", "AttendancyPopupUI");
    EXPECT_EQ(Count(Selector("Check").Under("Week")), 2);
    ShotAtEachShape("two_days");
    TapWhenShown("Close");
    WaitUntilGone(With("AttendancyPopupUI"));
}

TEST_F(HousePopups, ALockedGameOnlyRefuses) {
    OpenHouse(*this);
    Open("GameButton", "GameListPopupUI");
    ShotAtEachShape("game_list");
    for (int tap = 0; tap < 2; ++tap) {
        TapWhenShown("Game_food");
        WaitSeconds(1.1f);
    }
    EXPECT_EQ(TimesHeard("contents_game_lock"), 2);
    // Both taps get the lock sound, but the spoken line is heard once for the two.
    EXPECT_EQ(TimesHeard("narr_kitten_37"), 1);
    TapWhenShown("Close");
    WaitUntilGone(With("GameListPopupUI"));
}

}  // namespace

TEST_F(HousePopups, APopupClosedTwiceGoesBackToThePoolOnce) {
    // The egg time popup at the end of the table is opened for lemon, which therefore has to be an
    // egg.
    OpenHouse(*this, SavedState::AfterTutorial().Cat(CAT_TYPE::lemon, EGG_LEVEL));
    const auto ui = UIManager::Instance();
    struct Kind {
        const char* popup;
        std::function<void()> open, close;
    };
    // The close functions look the popup up when they are called, since it need not exist when the
    // table is built.
    const Kind kinds[] = {
        {"CatListPopupUI", [&] { ui->ShowCatListPopupUI(); }, [&] { Get<CatListPopupUI>()->Close(); }},
        {"GameListPopupUI", [&] { ui->ShowGameListPopupUI(); }, [&] { Get<GameListPopupUI>()->Close(); }},
        {"CoinGiftPopupUI", [&] { ui->ShowCoinGiftPopupUI(); }, [&] { Get<CoinGiftPopupUI>()->Close(); }},
        {"CoinRewardADSPopupUI", [&] { ui->ShowCoinRewardADSPopupUI(); },
         [&] { Get<CoinRewardADSPopupUI>()->Close(); }},
        {"AttendancyPopupUI", [&] { ui->ShowAttendancyPopupUI_Show(); }, [&] { Get<AttendancyPopupUI>()->Close(); }},
        {"CatEggTimePopupUI", [&] { ui->ShowEggTimePopupUI(CAT_TYPE::lemon); },
         [&] { Get<CatEggTimePopupUI>()->Close(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.popup);
        // The second opening also shows that the popup still works after it was closed three times
        // over in the first.
        for (int opening = 0; opening < 2; ++opening) {
            kind.open();
            WaitFor(With(kind.popup));
            WaitSeconds(opening == 0 ? 0.1f : 1.1f);  // while it pops in, and once it is still
            kind.close();
            kind.close();
            UIManager::Instance()->UI_PopupClose();
            WaitUntilGone(With(kind.popup));
            WaitSeconds(0.5f);
        }
    }
    EXPECT_EQ(Coins(), 0) << "no popup paid for being closed";
    // The list must still open from its button, so nothing may be left lying over the house.
    TapWhenShown("CatButton");
    WaitFor(With("CatListPopupUI"));
}
