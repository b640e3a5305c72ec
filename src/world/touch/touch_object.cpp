/*
 * Tells a tap from a carry: a press records the place and time that the later drag and release are
 * measured against.
 */
#include "world/touch/touch_object.h"

#include "engine/tween/smooth_damp.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float DRAG_BEGINS = 0.25f;  // units from the press
constexpr double LONGEST_TAP = 0.25;  // seconds

}  // namespace

void TouchObject::OnPress(Vec2 position) {
    _pressPos = position;
    _startTime = Time::Real();
    _isDrag = false;
    _isTap = false;
    onPress.Invoke(position);
}

void TouchObject::OnDrag(Vec2 position) {
    // Once the finger has gone beyond 0.25 units the carry holds until the next press, even if the
    // finger comes back, so such a press never counts as a tap.
    if (!_isDrag && Distance(_pressPos, position) <= DRAG_BEGINS) return;
    _isDrag = true;
    const Vec2 goal = ContentSelectTouchManager::Instance()->GetCatBoundaryPosition(position);
    Object()->SetPosition(SmoothDamp(Object()->Position(), goal, _refVec, _smoothtime));
    onDrag.Invoke(position);
}

void TouchObject::OnRelease(Vec2 position) {
    _isTap = !_isDrag && Time::Real() - _startTime < LONGEST_TAP;
    // Listeners are called last, so that isTap() already speaks of this press.
    onRelease.Invoke(position);
}

}  // namespace Tuvani::Velvetpaw
