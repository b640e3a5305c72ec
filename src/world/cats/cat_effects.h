#pragma once

#include "foundation/effects/d_effect_manager.h"

namespace Tuvani::Velvetpaw {

/// Hearts or notes rise over the cat that stands there.
inline Ref<SceneObject> PlayJoyEffect(Vec2 cat) {
    const bool hearts = Random::Range(0, 2) == 1;
    return PlayEffect(hearts ? "character/08_mini_fly_up" : "character/10_mini_fly_up", cat + Vec2{0, 1.25f});
}

/// Lights twinkle a little above that point.
inline Ref<SceneObject> PlayTwinkleEffect(Vec2 position) {
    return PlayEffect("character/12_mini_twinkle", position + Vec2{0, 0.5f});
}

}  // namespace Tuvani::Velvetpaw
