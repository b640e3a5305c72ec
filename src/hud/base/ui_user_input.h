#pragma once

#include "foundation/buttons/press_guard.h"
#include "foundation/buttons/ui_input_item.h"

namespace Tuvani::Velvetpaw {

class UIUserInput;

/// Its listeners may take the button that raised it.
using UIItemInputEvent = Event<Ref<UIUserInput>>;

/// The game's button. A tap counts only when it ends on the button's own object, so give that an MRaycastTarget or an
/// image, and its children `raycastTarget: false`.
class UIUserInput : public UIInputItem {
public:
    void Describe(Fields& fields) override;

    /// Removes every listener.
    void Release() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    /// True makes it touchable. It acts on the MRaycastTarget of its object, if there is one.
    void SetBlock(bool active);

    /// Takes `scale` on a press. After a completed tap it is for the listeners to restore it.
    Ref<SceneObject> scaleTarget;
    float scale = 1;
    float scaleDuration = 0.5f;

    UIItemInputEvent onPress;
    UIItemInputEvent onDrag;
    UIItemInputEvent onRelease;    ///< the press ended away from the button
    UIItemInputEvent onCompleted;  ///< the press ended on it

    int pressAllowElapsedMilliSec = 1000;
    Vec2 PressPosition{0, 0};  ///< on the screen

private:
    void ScaleTo(float value);

    PressGuard _stopwatch;
    bool _isPress = false;
};

}  // namespace Tuvani::Velvetpaw
