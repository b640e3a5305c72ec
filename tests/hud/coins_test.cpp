/*
 * Checks that the number in the coin box counts its way to the wallet's amount, and that flying
 * coins pay on landing and leave nothing behind. The wallet and the number are separate: a test
 * changes the wallet, then starts the count with OnUserCoinMatch or with coins that fly to the
 * box.
 */
#include "engine/ui/text.h"
#include "foundation/behaviours/target_follow.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/hud_test.h"

namespace Tuvani::Velvetpaw {
namespace {

class CoinCounter : public HudTest {
protected:
    static ProtocalData& Wallet() { return UserControl::UserData().protocalData; }
    std::string Number() const { return Named("CoinText")->GetComponent<Text>()->text; }
    size_t FlyingCoins() const { return _canvas->GetComponentsInChildren<TargetFollow>().size(); }
};

TEST_F(CoinCounter, StepsOnceAFrameAfterAWalletThatKeepsChanging) {
    const auto counter = ShowHud(SavedState::AfterTutorial().Coins(100))->CoinBoxUI();
    Wallet().AddGold(20);
    counter->OnUserCoinMatch();
    RunFrames(4);
    // A second call during a count must neither hurry it nor jump to 120; the number is five steps
    // up from 100.
    counter->OnUserCoinMatch();
    EXPECT_EQ(Number(), "105");

    // No call follows this change: the count under way at 105 must turn by itself and stop at 100
    // + 20 - 25 = 95.
    Wallet().CostGold(25);
    RunSeconds(1);
    EXPECT_EQ(Number(), "95");
}

TEST_F(CoinCounter, StillCountsAfterBeingHiddenInTheMiddleOfACount) {
    const auto hud = ShowHud(SavedState::AfterTutorial());
    Wallet().AddGold(200);
    hud->CoinBoxUI()->OnUserCoinMatch();
    hud->ButtonHideAll();
    RunSeconds(1);
    hud->ButtonShowAll();
    EXPECT_EQ(Number(), "200");

    // A small second change shows that the interrupted count has not left the counter stuck.
    Wallet().AddGold(3);
    hud->CoinBoxUI()->OnUserCoinMatch();
    RunSeconds(1);
    EXPECT_EQ(Number(), "203");
}

TEST_F(CoinCounter, APurchaseEndsWhenItsLastCoinHasLanded) {
    const auto counter = ShowHud(SavedState::AfterTutorial().Coins(10))->CoinBoxUI();
    bool bought = false;
    Wallet().CostGold(5);
    counter->CoinPop({1, 1}, 1, 5, {counter, [&] { bought = true; }}, 0.5f);
    // The two checks place the end of the purchase between 0.85 s and 1.1 s.
    RunSeconds(0.85f);
    EXPECT_FALSE(bought);
    RunSeconds(0.25f);
    EXPECT_TRUE(bought);
    EXPECT_EQ(Number(), "5");
}

TEST_F(CoinCounter, AnEarnedCoinPaysOnceOnArrival) {
    ShowHud(SavedState::AfterTutorial());
    // The callback pays the coin into the wallet, so the number stays at 0 while the coin is in
    // the air.
    _ui->CoinCreate({3, -2}, {_ui, [] { Wallet().AddGold(1); }}, {}, 0.7f);
    RunSeconds(1);
    EXPECT_EQ(Number(), "0");
    RunSeconds(2);
    EXPECT_EQ(Number(), "1");
    EXPECT_EQ(FlyingCoins(), 0u);
}

TEST_F(CoinCounter, SpraysThatOverlapBothEnd) {
    ShowHud(SavedState::AfterTutorial());
    for (int i = 0; i < 2; ++i) {
        Wallet().AddGold(10);
        _ui->ShowCoinSpray(0.7f);
        // Shorter than a spray, so the second one starts while the first is still running.
        RunSeconds(0.8f);
    }
    RunSeconds(2);
    EXPECT_EQ(Number(), "20");
    EXPECT_EQ(_ui->UICanvas()->Object()->ChildCount(), 1);
}

TEST_F(CoinCounter, ASprayWithoutTheHudFindsTheCounterOnShow) {
    Load(SavedState::AfterTutorial());
    // The coin box stands on the canvas alone, since Load, unlike ShowHud, brings up no HUD.
    Instantiate(Resources::Template("Prefabs/UI/CoinBox"), _ui->UICanvas()->Object())
        ->GetComponent<CoinBoxUI>()
        ->Init();
    Wallet().AddGold(10);
    _ui->ShowCoinSpray(0.7f);
    RunSeconds(3);
    EXPECT_EQ(Number(), "10");
    EXPECT_EQ(FlyingCoins(), 0u);
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
