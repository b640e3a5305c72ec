/*
 * Tests touches in the object's own space, so a turned or scaled graphic is still checked as an
 * upright rectangle.
 */
#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(HitArea);

void Graphic::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("color", color)("raycastTarget", raycastTarget)("raycastPadding", raycastPadding)("material", material);
}

bool Graphic::TakesTouchAt(Vec2 worldPoint) const {
    // A zero scale has no inverse for ToLocal.
    if (!raycastTarget || Object()->WorldMatrix().Determinant() == 0) return false;
    // Shrinking by negated padding grows the rectangle.
    const Rect area = Padding{-raycastPadding.min, -raycastPadding.max}.Shrink(GetRectTransform()->LocalRect());
    return area.Width() > 0 && area.Height() > 0 && area.Contains(Object()->ToLocal(worldPoint));
}

}  // namespace engine
