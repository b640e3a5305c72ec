/*
 * Switches a check box and keeps its group to one choice: the group remembers the toggle last
 * switched on, and the next one switches that off.
 */
#include "engine/ui/toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn)("checkmark", _checkmark)("group", _group);
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    // This binds taps only; SetIsOn may still clear the group's choice from code.
    const bool mustStayOn = _isOn && Group() && !Group()->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    SetIsOnWithoutNotify(isOn);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_checkmark) _checkmark->SetActive(isOn);
    const Ref<ToggleGroup> group = Group();
    if (!isOn || !group) return;
    const Ref<Toggle> previous = std::exchange(group->_chosen, this);
    // A toggle that has since moved to another group is left alone. The one switched off does
    // raise its event.
    if (previous && previous != this && previous->Group() == group) previous->SetIsOn(false);
}

}  // namespace engine
