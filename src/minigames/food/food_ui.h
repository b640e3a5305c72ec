#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {

/// The food game's HUD: hearts, a star gauge of served customers, and their coins in place of a score.
class FoodUI : public GameStarUI {
public:
    void Init() override;
    void Release() override;

    /// One coin of a payment has landed.
    void SetCoinView();
    /// The last one has.
    void SetCoin();

private:
    int Goal() const override;
    void ShowCoins(int coins);

    int _coinsShown = 0;
};

}  // namespace Tuvani::Velvetpaw
