/*
 * Turns a drag into a force that pulls the camera, and lets that force fade once the finger is up.
 * A press stores the start point and clears the force, each step of the drag sets the force anew,
 * and Update moves the camera by it once a frame. Targets are clamped to the boundary, which gets
 * its extra width only while a press lasts.
 */
#include "world/touch/scroll_movement.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/common/geometry.h"
#include "foundation/resolution/resolution_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(CameraMovement);

void ScrollMovement::Describe(Fields& fields) {
    fields("sensitivity", _sensitivity)("horizontal", _horizontal)("vertical", _vertical)("offsetY", _offsetY);
}

void ScrollMovement::SetEnable(bool active) {
    _enable = active;
    if (active) return;
    CameraPositionMoveEnd();
    _directionForce = {0, 0};
}

void ScrollMovement::CameraPositionMoveStart(Vec2 position) {
    _startPosition = position;
    _userMoveInput = true;
    _directionForce = {0, 0};
    _offsetX = _horizontalOffset;
}

void ScrollMovement::CameraPositionMoveProgress(Vec2 position) {
    // A drag without a press before it, as after SetEnable(false) has ended one, starts afresh
    // here, so the camera does not jump by an old distance.
    if (!_userMoveInput) return CameraPositionMoveStart(position);
    _directionForce = _startPosition - position;
}

void ScrollMovement::CameraPositionMoveEnd() {
    _userMoveInput = false;
    _offsetX = 0;
}

void ScrollMovement::ControlCameraPosition() {
    const Vec2 pointer = Camera::Main()->ScreenToWorldPoint(Input::MousePosition());
    if (Input::GetMouseButtonDown()) return CameraPositionMoveStart(pointer);
    if (Input::GetMouseButton()) return CameraPositionMoveProgress(pointer);
    CameraPositionMoveEnd();
}

void ScrollMovement::SetCameraMove(Vec2 position, Action oncompleted, float duration) {
    const float x = GetCameraPositionInBoundary(position).x;
    Tween::Kill(Object());
    // The tween is made even when x is already set, since it is what carries oncompleted.
    if (duration <= 0) Object()->SetLocalX(x);
    Tween::LocalMoveX(Object(), x, duration).OnComplete(oncompleted);
}

void ScrollMovement::KeepInBoundary() {
    if (_enable) Object()->SetLocalX(GetCameraPositionInBoundary(Object()->Position()).x);
}

void ScrollMovement::Update() {
    if (!_enable) return;
    if (!_userMoveInput) ReduceForce();
    if (_directionForce != Vec2(0, 0)) FollowForce();
}

void ScrollMovement::ReduceForce() {
    // A force of length 1 shrinks to 0.935, then 0.874, and falls below DirectionForceMin on the
    // 103rd frame, which ends the glide.
    _directionForce *= DirectionForceReduceRate;
    if (Length(_directionForce) < DirectionForceMin) _directionForce = {0, 0};
}

void ScrollMovement::FollowForce() {
    const Vec2 position = Object()->Position();
    Vec2 target = Clamped(position + _directionForce, _offsetY);
    if (!_horizontal) target.x = 0;
    if (!_vertical) target.y = _offsetY;
    // With a sensitivity of 0.5 the camera covers half of the way each frame: from x 0 with a
    // target of 2 it goes to 1.
    Object()->SetPosition(Lerp(position, target, Clamp01(_sensitivity)));
}

Vec2 ScrollMovement::Clamped(Vec2 point, float offsetY) const {
    if (!_boundary) return point;
    const Vec2 halfView = ResolutionManager::Instance()->GameRealSize();
    return DCommon::GetPositionInBoundary(_boundary, point, _offsetX - 2 * halfView.x, offsetY + halfView.y);
}

void CameraMovement::OnPress(Vec2 position) {
    if (_enable) CameraPositionMoveStart(position);
}

void CameraMovement::OnDrag(Vec2 position) {
    if (_enable) CameraPositionMoveProgress(position);
}

void CameraMovement::OnRelease(Vec2) {
    if (_enable) CameraPositionMoveEnd();
}

}  // namespace Tuvani::Velvetpaw
