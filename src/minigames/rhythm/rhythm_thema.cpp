/*
 * Fetches the rhythm game's pictures from its atlas, reading the theme anew at each Themed call,
 * so a picture taken earlier keeps its old theme.
 */
#include "minigames/rhythm/rhythm_thema.h"

#include "foundation/effects/d_resource_control.h"
#include "minigames/rhythm/rhythm_game_manager.h"

namespace Tuvani::Velvetpaw {

RhythmGameThema RhythmArt::Thema() { return RhythmGameManager::instance()->Thema; }

Picture RhythmArt::Named(std::string_view name) {
    return DResourceControl::GetAtlas("gameRhythmAtlas").GetSprite(name);
}

Picture RhythmArt::Themed(std::string_view part) { return Named(fmt::format("rhythm_{}_{}", Thema(), part)); }

}  // namespace Tuvani::Velvetpaw
