#include "minigames/trampoline/trampoline_bg.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_player.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/trampoline/trampoline_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(TrampolineBG);

void TrampolineBG::Describe(Fields& fields) {
    fields("bg", _bg)("dim", _dim)("trampoline", _trampoline);
    fields("wallLeft", _wallLeft)("wallRight", _wallRight)("wallTop", _wallTop);
}

void TrampolineBG::Init() {
    const auto thema = ToString(TrampolineGameManager::instance()->Thema);
    _dim->picture = _bg->picture = Picture::Load(fmt::format("Image/Game/Trampoline/trampoline_{}_back", thema));
    _trampoline->SetSkin(thema);

    const Vec2 half = ResolutionManager::Instance()->GameRealSize();
    _wallLeft->SetPosition({-half.x, 0});
    _wallRight->SetPosition({half.x, 0});
    _wallTop->SetPosition({0, half.y});
}

}  // namespace Tuvani::Velvetpaw
