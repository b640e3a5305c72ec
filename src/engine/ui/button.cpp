/*
 * Passes a completed click on to onClick listeners, unless the button is not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData& event) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
