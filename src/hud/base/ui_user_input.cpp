/*
 * Turns pointer events into press, drag, release and completed events. The pointer-down handler
 * accepts or refuses a press, and that answer, kept in _isPress, decides whether later drag and up
 * events reach the listeners.
 */
#include "hud/base/ui_user_input.h"

#include "engine/tween/tween.h"
#include "hud/base/m_raycast_target.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(UIUserInput);

void UIUserInput::Describe(Fields& fields) {
    fields("scaleTarget", scaleTarget)("scale", scale)("scaleDuration", scaleDuration);
    fields("pressAllowElapsedMilliSec", pressAllowElapsedMilliSec);
}

void UIUserInput::Release() {
    for (UIItemInputEvent* event : {&onPress, &onDrag, &onRelease, &onCompleted}) event->RemoveAll();
}

void UIUserInput::OnPointerDown(const PointerEventData& event) {
    // A refused press leaves _isPress false, so the drag and the up that belong to it are ignored
    // too.
    _isPress = _stopwatch.Accept(pressAllowElapsedMilliSec);
    if (!_isPress) return Log::Debug("연타 하지 마세요.");

    PressPosition = event.position;
    ScaleTo(scale);
    onPress.Invoke(this);
}

void UIUserInput::OnDrag(const PointerEventData&) {
    if (_isPress) onDrag.Invoke(this);
}

void UIUserInput::OnPointerUp(const PointerEventData& event) {
    if (!_isPress) return;
    if (event.pointerOver == Object()) return onCompleted.Invoke(this);

    ScaleTo(1);
    onRelease.Invoke(this);
}

void UIUserInput::SetBlock(bool active) {
    if (const auto touchArea = GetComponent<MRaycastTarget>()) touchArea->SetEnabled(active);
}

void UIUserInput::ScaleTo(float value) {
    if (!scaleTarget) return;
    // A quick release can come while the press is still scaling, and two tweens would then pull
    // towards different values.
    Tween::Kill(scaleTarget);
    Tween::Scale(scaleTarget, value, scaleDuration);
}

}  // namespace Tuvani::Velvetpaw
