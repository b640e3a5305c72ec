/*
 * Sets the gauge's goal to the engine's total note count and picks its icon by theme, leaving the
 * rest to GameStarUI.
 */
#include "minigames/rhythm/rhythm_ui.h"

#include "minigames/frame/game_art.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/rhythm_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(RhythmUI);

int RhythmUI::Goal() const { return RhythmGameManager::instance()->RhythmEngine->TotalNoteCount(); }

Picture RhythmUI::GaugeIcon() const { return GameGauge::Icon("rhythm_" + GameArt::ThemaName()); }

}  // namespace Tuvani::Velvetpaw
