/*
 * Turns the current touch into press, drag and release calls with world positions, following one
 * finger from the press it took up. While switched off it makes no calls.
 */
#include "foundation/input/d_touch_event_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/input/input_manager.h"

namespace Zelva {

void DTouchEventHandler::SetEnable(bool enable) {
    _enable = enable;
    _fingerID.reset();
}

void DTouchEventHandler::Update() {
    if (_enable) TouchEvent();
}

void DTouchEventHandler::TouchEvent() {
    const auto touch = Input::CurrentTouch();
    // Clears the way for the next press, which is taken only when no finger is stored. `OnRelease`
    // is not called here.
    if (!touch) return _fingerID.reset();

    const Vec2 point = Camera::Main()->ScreenToWorldPoint(touch->position);
    if (touch->phase == TouchPhase::Began && !_fingerID) {
        // The finger is not stored, so its later moves are passed over too.
        if (!IgnoreUI && Util::IsTouchOverUI()) return;
        _fingerID = touch->fingerId;
        OnPress(point);
    } else if (touch->fingerId == _fingerID) {
        if (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Stationary) OnDrag(point);
        if (touch->phase == TouchPhase::Ended) OnRelease(point);
    }
}

}  // namespace Zelva
