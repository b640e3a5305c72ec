#pragma once

#include "engine/ui/button.h"
#include "foundation/buttons/press_guard.h"
#include "foundation/library.h"

namespace Zelva {

/// A standard button whose icon shrinks while it is held, and which lets one click a second through.
class DUIButton : public Button {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    /// Empty when the button itself shrinks.
    Ref<SceneObject> Icon() const { return _target; }

private:
    void ScaleIcon(float scale);

    Ref<SceneObject> _target;
    float _scale = 0.8f;
    float _scaleDuration = 0.25f;
    int _clickDelay = 1000;  // milliseconds
    PressGuard _guard;
};

}  // namespace Zelva
