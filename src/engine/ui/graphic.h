#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Something that a canvas draws in a rectangle, and that catches the touches there, however transparent it is.
class Graphic : public UIComponent {
public:
    /// The rectangle's fields, and `color`, `raycastTarget`, `raycastPadding` and `material`.
    void Describe(Fields& fields) override;

    /// Draws in canvas pixels through `Object()->WorldMatrix()`. The list already carries masks and group alpha.
    virtual void Draw(DrawList& list) = 0;
    bool TakesTouchAt(Vec2 worldPoint) const;
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Color color;
    bool raycastTarget = true;
    Padding raycastPadding;  // how far beyond its rectangle it takes touches
    Material material;
    Color stateTint;  // on top of the colour; a pressed or disabled button sets it

protected:
    Paint GetPaint() const { return {color * stateTint, Blend::Normal, &material}; }
};

/// An invisible rectangle that takes touches.
class HitArea : public Graphic {
public:
    void Draw(DrawList& list) override {}
};

}  // namespace engine
