/*
 * Dresses the background, its dimmed copy and the audience for the current theme, which must be
 * chosen before Init asks GameArt for it.
 */
#include "minigames/rhythm/rhythm_bg.h"

#include "engine/render/sprite.h"
#include "foundation/common/skeletons.h"
#include "minigames/frame/game_art.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(RhythmBG);

void RhythmBG::Describe(Fields& fields) { fields("bg", _bg)("audience", _audience)("Dim", Dim); }

void RhythmBG::Init() {
    _bg->picture = Dim->picture = GameArt::Themed("back");
    DCommon::SetSkin(_audience, GameArt::ThemaName());
}

}  // namespace Tuvani::Velvetpaw
