/*
 * Adds an icon animation and a click limit to the standard button, passing each event on to
 * Button.
 */
#include "foundation/buttons/d_ui_button.h"

#include "engine/tween/tween.h"

namespace Zelva {

REGISTER_COMPONENT(DUIButton);

void DUIButton::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("target", _target)("scale", _scale)("scaleDuration", _scaleDuration)("clickDelay", _clickDelay);
}

void DUIButton::OnPointerDown(const PointerEventData& event) {
    ScaleIcon(_scale);
    Button::OnPointerDown(event);
}

void DUIButton::OnPointerUp(const PointerEventData& event) {
    // The resting scale is taken to be 1, whatever the icon had before.
    ScaleIcon(1);
    Button::OnPointerUp(event);
}

void DUIButton::OnPointerClick(const PointerEventData& event) {
    // Only the click is held back; a tap that comes too soon still moves the icon.
    if (_guard.Accept(_clickDelay)) Button::OnPointerClick(event);
}

void DUIButton::ScaleIcon(float scale) {
    const Ref<SceneObject> icon = _target ? _target : Object();
    // After a quick tap the shrinking may still be running and would work against the growing.
    Tween::Kill(icon);
    Tween::Scale(icon, scale, _scaleDuration);
}

}  // namespace Zelva
