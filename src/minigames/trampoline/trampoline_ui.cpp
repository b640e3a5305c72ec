/*
 * Takes the goal of the star gauge from the balloonCount in the game manager's data row.
 */
#include "minigames/trampoline/trampoline_ui.h"

#include "minigames/trampoline/trampoline_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(TrampolineUI);

int TrampolineUI::Goal() const { return TrampolineGameManager::instance()->DBTrampolineGameData.balloonCount; }

}  // namespace Tuvani::Velvetpaw
