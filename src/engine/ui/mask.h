#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Cuts what is below its object to its upright rectangle. It costs less than a Mask.
class RectMask : public UIComponent {};

/// Cuts what is below its object to the shape of the object's graphic, or, without one, to its rectangle.
class Mask : public UIComponent {
public:
    void Describe(Fields& fields) override;
    /// Ended by the list's PopMask.
    void Begin(DrawList& list) const;

    bool showGraphic = true;
    bool inverted = false;  // the shape is a hole
};

}  // namespace engine
