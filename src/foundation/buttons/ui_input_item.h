#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/library.h"

namespace Zelva {

/// The base of the game's UI items that take presses, drags and releases themselves.
class UIInputItem : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& event) override {}
    void OnDrag(const PointerEventData& event) override {}
    void OnPointerUp(const PointerEventData& event) override {}
    virtual void Release() {}
};

}  // namespace Zelva
