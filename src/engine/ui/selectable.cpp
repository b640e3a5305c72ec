/*
 * Combines the pointer flags with the interactable switches into one tint, written to the target
 * graphic in each LateUpdate.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("interactable", interactable)("targetGraphic", _targetGraphic);
    fields("pressedColor", pressedColor)("disabledColor", disabledColor);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Of(*Object()).interactable; }

// A group that only locks its controls for a moment does not grey them.
void Selectable::LateUpdate() {
    // Holding and hovering are kept apart, so a held control brightens when the finger slides off
    // and darkens again when it returns.
    const bool isPressed = _isHeld && _isUnderFinger && IsInteractable();
    ShowTint(!interactable ? disabledColor : isPressed ? pressedColor : Color::White());
}

void Selectable::OnDisable() {
    // Otherwise the control could still look pressed when enabled again.
    _isHeld = _isUnderFinger = false;
    ShowTint(Color::White());
}

void Selectable::ShowTint(const Color& tint) const {
    if (const Ref<Graphic> graphic = TargetGraphic()) graphic->stateTint = tint;
}

}  // namespace engine
