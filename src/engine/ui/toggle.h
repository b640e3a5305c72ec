#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Toggle;

/// Of the toggles that name it, or else stand below it, at most one is on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override { fields("allowSwitchOff", allowSwitchOff); }

    bool allowSwitchOff = false;  // whether a tap may clear the one that is on

private:
    friend class Toggle;
    Ref<Toggle> _chosen;
};

/// A check box. Its `checkmark` object is active while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    Ref<ToggleGroup> Group() const { return _group ? _group : Object()->GetComponentInParent<ToggleGroup>(); }

    Event<bool> onValueChanged;

private:
    void OnEnable() override { SetIsOnWithoutNotify(_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _checkmark;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
