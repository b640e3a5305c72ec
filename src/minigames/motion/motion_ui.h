#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {

/// The motion game's hearts, and a gauge of the monsters popped.
class MotionUI : public GameStarUI {
private:
    int Goal() const override;
    Picture GaugeIcon() const override;
};

}  // namespace Tuvani::Velvetpaw
