/*
 * Keeps the coins on display apart from the coins earned, so that the number can climb as each
 * coin lands and then settle on the true total.
 */
#include "minigames/food/food_ui.h"

#include "engine/ui/text.h"
#include "minigames/food/food_game_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

int CoinsEarned() { return GameManager::Instance()->GameResultData.coin; }

}  // namespace

REGISTER_COMPONENT(FoodUI);

void FoodUI::Init() {
    GameStarUI::Init();
    SetupScore(Picture::Load("kit/coin"));
}

void FoodUI::Release() {
    ShowCoins(0);
    GameStarUI::Release();
}

// Capped at the total: with 5 earned and 5 shown, one more coin leaves 5.
void FoodUI::SetCoinView() { ShowCoins(std::min(_coinsShown + 1, CoinsEarned())); }

void FoodUI::SetCoin() { ShowCoins(CoinsEarned()); }

int FoodUI::Goal() const { return FoodGameManager::instance()->DBFoodGameData().customerCount; }

void FoodUI::ShowCoins(int coins) {
    _coinsShown = coins;
    _scoreText->text = std::to_string(coins);
}

}  // namespace Tuvani::Velvetpaw
