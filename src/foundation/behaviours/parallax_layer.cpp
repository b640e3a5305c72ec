/*
 * Shifts the object from its home by a share of the main camera's x; at a follow of 0.5, a camera
 * at x = 10 moves it by 5.
 */
#include "foundation/behaviours/parallax_layer.h"

#include "engine/render/camera.h"

namespace Zelva {

REGISTER_COMPONENT(ParallaxLayer);

void ParallaxLayer::LateUpdate() {
    if (const auto camera = Camera::Main())
        Object()->SetPosition(_home + Vec2(camera->Object()->Position().x * _follow, 0));
}

}  // namespace Zelva
