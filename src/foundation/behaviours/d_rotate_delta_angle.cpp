/*
 * Turns the pointer's world position into an angle about the object and reports the change between
 * calls. InitAngle has to run as a drag begins, since DragAngle measures from lastAngle.
 */
#include "foundation/behaviours/d_rotate_delta_angle.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Zelva {
namespace {

Vec2 Pointer() { return Camera::Main()->ScreenToWorldPoint(Input::MousePosition()); }

}  // namespace

REGISTER_COMPONENT(DRotateDeltaAngle);

float DRotateDeltaAngle::AngleOf(Vec2 point) const {
    const Vec2 offset = point - Object()->Position();
    return Degrees(std::atan2(offset.y, offset.x));
}

void DRotateDeltaAngle::InitAngle() {
    startDragPosition = Pointer();
    lastAngle = AngleOf(startDragPosition);
}

float DRotateDeltaAngle::DragAngle() {
    const float angle = AngleOf(Pointer());
    // Takes the short way round: from 179 to -179 degrees is a turn of 2, not of -358.
    return std::remainder(angle - std::exchange(lastAngle, angle), 360.0f);
}

}  // namespace Zelva
