/*
 * Steps through the sprites in a coroutine that is stopped when the component is disabled.
 */
#include "foundation/behaviours/d_sprite_animation.h"

#include "engine/render/sprite.h"

namespace Zelva {

REGISTER_COMPONENT(DSpriteAnimation);

void DSpriteAnimation::OnDisable() {
    DisableCallback();
    StopAllSteps();
}

Task DSpriteAnimation::Flip() {
    // While looping, page grows on and the remainder wraps it: with 3 sprites, page 4 shows sprite
    // 1. An empty list ends at once, before the remainder could divide by 0.
    for (size_t page = 0; !sprites.empty() && (loop || page < sprites.size()); ++page) {
        GetComponent<Sprite>()->picture = sprites[page % sprites.size()];
        co_await Seconds(time);
    }
}

}  // namespace Zelva
