#pragma once

#include "engine/ui/image.h"
#include "foundation/buttons/ui_input_item.h"

namespace Tuvani::Velvetpaw {

/// The treat in the HUD's corner. Dropped on a grown cat it is eaten, and there is always another.
class JellyUI : public UIInputItem {
public:
    void Describe(Fields& fields) override { fields("icon", _icon); }

    void SetInteraction(bool active);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    /// It tells a drop from a tap by its own distance.
    std::optional<float> DragThreshold() const override;

private:
    void Reappear();
    void JumpBack();

    Ref<Image> _icon;
    float _distance = 0;  ///< of the finger from the press, in screen pixels
    Vec2 _pressPos{0, 0};
};

}  // namespace Tuvani::Velvetpaw
