#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

/// The dark sheet behind whatever a tutorial points at. It is drawn only between the two.
namespace Tuvani::Velvetpaw::GameDim {

constexpr float FADE_SECONDS = 0.5f;

Tween FadeIn(Ref<Sprite> dim, float alpha, float seconds = FADE_SECONDS);
Tween FadeOut(Ref<Sprite> dim, float seconds = FADE_SECONDS);

}  // namespace Tuvani::Velvetpaw::GameDim
