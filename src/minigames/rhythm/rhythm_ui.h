#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {

/// The hearts, and a gauge of the song's notes.
class RhythmUI : public GameStarUI {
protected:
    int Goal() const override;
    Picture GaugeIcon() const override;
};

}  // namespace Tuvani::Velvetpaw
