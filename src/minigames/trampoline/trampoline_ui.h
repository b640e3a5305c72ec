#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {

/// The trampoline game's HUD: the hearts, and an upright gauge that counts the stars.
class TrampolineUI : public GameStarUI {
private:
    int Goal() const override;
};

}  // namespace Tuvani::Velvetpaw
