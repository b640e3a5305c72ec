/*
 * Puts the theme's picture and skin on the scene, and moves the walls when the screen size
 * changes.
 */
#include "minigames/trampoline/trampoline_bg.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_player.h"
#include "foundation/resolution/resolution_manager.h"

#include "engine/time/stream.h"
#include "minigames/frame/game_art.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(TrampolineBG);

void TrampolineBG::Describe(Fields& fields) {
    fields("bg", _bg)("dim", _dim)("trampoline", _trampoline);
    fields("wallLeft", _wallLeft)("wallRight", _wallRight)("wallTop", _wallTop);
}

void TrampolineBG::Init() {
    _dim->picture = _bg->picture = GameArt::ThemedImage("back");
    _trampoline->SetSkin(GameArt::ThemaName());

    Stream::Watch(
        this, [] { return ResolutionManager::Instance()->GameRealSize(); }, [this](Vec2 half) { PlaceWalls(half); });
}

// Takes half the screen's width and height, with the origin in the middle: {9, 5} puts the side
// walls at x -9 and 9 and the top wall at y 5.
void TrampolineBG::PlaceWalls(Vec2 half) {
    _wallLeft->SetPosition({-half.x, 0});
    _wallRight->SetPosition({half.x, 0});
    _wallTop->SetPosition({0, half.y});
}

}  // namespace Tuvani::Velvetpaw
