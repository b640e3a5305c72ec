#include "minigames/rhythm/rhythm_ui.h"

#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/rhythm_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(RhythmUI);

int RhythmUI::Goal() const { return RhythmGameManager::instance()->RhythmEngine->TotalNoteCount(); }

Picture RhythmUI::GaugeIcon() const {
    return Picture::Load(fmt::format("gameCommonAtlas/gauge_icon_rhythm_{}", RhythmArt::Thema()));
}

}  // namespace Tuvani::Velvetpaw
