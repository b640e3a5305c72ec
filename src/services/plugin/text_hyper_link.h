#pragma once

#include <string>

#include "engine/ui/pointer_handlers.h"
#include "foundation/library.h"

namespace Zelva {

/// Opens the links of the text on its object in the web view. The text must be a raycast target.
class TextHyperLink : public Component, public IPointerClickHandler {
public:
    void SetMessage(const std::string& message);
    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace Zelva
