/*
 * Moves backgrounds in two ways: one shifts a sprite's picture offset, the other moves the object
 * itself and sends it back to the opposite side.
 */
#include "foundation/behaviours/d_bg_loop.h"

#include "engine/render/sprite.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {

REGISTER_COMPONENT(DBGLoopMaterial);
REGISTER_COMPONENT(DBGLoopObject);

void DBGLoopMaterial::Update() {
    if (_stop) return;
    offset += _speed * 0.1f * Time::Delta();
    GetComponent<Sprite>()->offset = {offset, 0};
}

void DBGLoopObject::Describe(Fields& fields) {
    fields("randomX", randomX)("oneshot", oneshot)("endValue", endValue)("speed", speed);
}

void DBGLoopObject::OnEnable() {
    sign = endValue >= 0 ? 1 : -1;
    if (!randomX) return;
    const float reach = ResolutionManager::Instance()->GameRealSize().x - 1;
    Object()->SetX(Random::Range(-reach, reach));
}

void DBGLoopObject::Update() {
    // Runs along the object's own turned x axis, not the world's.
    Object()->Translate(Rotated({speed * sign * Time::Delta(), 0}, Object()->Rotation()));
    if (std::abs(Object()->Position().x) <= std::abs(endValue)) return;
    if (oneshot) Destroy(Object());
    // With an end value of -20 it moves left, and once past -20 it starts again at 20.
    Object()->SetX(-endValue);
}

}  // namespace Zelva
