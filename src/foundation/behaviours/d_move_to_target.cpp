/*
 * Puts the object on its target each late update, clamped when there is a boundary.
 */
#include "foundation/behaviours/d_move_to_target.h"

#include "engine/physics/collider.h"
#include "foundation/common/geometry.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {

REGISTER_COMPONENT(DMoveToTarget);

void DMoveToTarget::Describe(Fields& fields) {
    fields("target", _target)("collider", _collider)("boundary", _boundary)("active", _active);
}

void DMoveToTarget::Awake() {
    if (_collider) _collider->size = ResolutionManager::Instance()->GameRealSize() * 2.0f;
}

void DMoveToTarget::LateUpdate() {
    if (!_target || !_active) return;
    if (!_boundary) return Object()->SetPosition(_target->Position());
    const Vec2 size = _collider->Bounds().Size();
    // Negative offsets shrink the area by the box's own size: a boundary 20 wide and a box 8 wide
    // leave 12, so x stays within 6 of the boundary's centre.
    Object()->SetPosition(DCommon::GetPositionInBoundary(_boundary, _target->Position(), -size.x, -size.y));
}

}  // namespace Zelva
