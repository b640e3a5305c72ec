#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// Reports a press and release on the graphics on or below its object.
class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;

    Event<> onClick;
};

}  // namespace engine
