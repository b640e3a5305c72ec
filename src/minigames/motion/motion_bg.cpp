/*
 * Dresses the room in the game's current theme: one themed picture serves both the background and
 * the dim layer, and the decor's skeleton is found by a path that ends in the theme.
 */
#include "minigames/motion/motion_bg.h"

#include "engine/render/sprite.h"
#include "foundation/common/skeletons.h"
#include "minigames/frame/game_art.h"
#include "minigames/motion/motion_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(MotionBG);

void MotionBG::Describe(Fields& fields) { fields("bg", _bg)("dim", _dim)("decor", _decor); }

void MotionBG::Init() {
    const auto game = MotionGameManager::instance();
    _bg->picture = _dim->picture = GameArt::Themed("back");
    DCommon::ChangeSkeletonDataAsset(_decor, fmt::format("Spine/MotionGame/motion_decor_{}", game->Thema));
}

}  // namespace Tuvani::Velvetpaw
