#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// What the controls share: a switch, and a graphic that darkens while it is pressed or switched off.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    /// The graphic it was given, or else the first on its object.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic ? _targetGraphic : GetComponent<Graphic>(); }

    void OnPointerDown(const PointerEventData& event) override { _isHeld = true; }
    void OnPointerUp(const PointerEventData& event) override { _isHeld = false; }
    void OnPointerEnter(const PointerEventData& event) override { _isUnderFinger = true; }
    void OnPointerExit(const PointerEventData& event) override { _isUnderFinger = false; }

    bool interactable = true;
    Color pressedColor{0.9f, 0.9f, 0.9f, 1};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};

protected:
    /// Overrides of these two call them.
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowTint(const Color& tint) const;

    Ref<Graphic> _targetGraphic;
    bool _isHeld = false;
    bool _isUnderFinger = false;
};

}  // namespace engine
