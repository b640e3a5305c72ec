/*
 * Supplies the gauge with its goal, the level's kill total, and with an icon picked by theme, both
 * read from MotionGameManager.
 */
#include "minigames/motion/motion_ui.h"

#include "minigames/motion/motion_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(MotionUI);

int MotionUI::Goal() const { return MotionGameManager::instance()->DBMotionGameData().totalkill; }

Picture MotionUI::GaugeIcon() const {
    return GameGauge::Icon(fmt::format("motion_{}", MotionGameManager::instance()->Thema));
}

}  // namespace Tuvani::Velvetpaw
