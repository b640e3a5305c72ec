#include "data/game_data.h"
#include "journeys/journey.h"
#include "journeys/world_steps.h"
#include "toys/toy_item.h"

using namespace Tuvani::Velvetpaw;
using namespace world_steps;

namespace {

constexpr int COINS = 100;

class WorldTouch : public Journey {
protected:
    static int Price(TOY_TYPE type) { return GameData::Instance()->GetDBToyData(type).cost; }
    bool IsOwned(TOY_TYPE type) { return static_cast<bool>(Get<ToyItem>(Toy(type))->toyData); }
};

TEST_F(WorldTouch, TapsOnAToyForSaleWhileTheGardenLoadsBuyNothing) {
    OpenHouse(*this, SavedState::AfterTutorial().GardenOpen().Coins(COINS));
    Resize(2000, 500);  // the loading screen leaves the seesaw uncovered
    BringIntoView(*this, Toy(TOY_TYPE::balloon));
    TapWhenShown(Toy(TOY_TYPE::balloon));
    WaitUntil("the balloon sets off", [&] { return IsLoading(); });
    int taps = 0;
    while (IsLoading()) {
        if (!Sees(Toy(TOY_TYPE::seasaw))) {
            WaitFrames(1);
        } else if (taps++ % 2 == 0) {
            Tap(Toy(TOY_TYPE::seasaw));
        } else {
            Down(PointOf(Toy(TOY_TYPE::seasaw)));  // and lifts only once the garden stands
            WaitUntil("the garden has loaded", [&] { return !IsLoading(); });
            WaitFrames(3);
            Up();
        }
    }
    ASSERT_GT(taps, 1);
    WaitForGarden(*this);
    EXPECT_EQ(Coins(), COINS);
    EXPECT_FALSE(IsOwned(TOY_TYPE::seasaw));

    TapWhenShown(Toy(TOY_TYPE::seasaw));
    WaitForSound("contents_giftbox_open");
    WaitSeconds(1);
    EXPECT_EQ(Coins(), COINS - Price(TOY_TYPE::seasaw));
    EXPECT_TRUE(Get<ToyItem>(Toy(TOY_TYPE::seasaw))->pivot->IsActive()) << "out of its box";
}

}  // namespace
