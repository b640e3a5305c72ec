#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// The shape that renderers with a mask interaction show inside or outside of. In a sorting group it acts only on
/// that group's renderers, those of nested groups included.
class SpriteMask : public Component {
public:
    void Describe(Fields& fields) override;
    void DrawShape(DrawList& list) const;

    Picture picture;
    Vec2 size{0, 0};  // units; a 0 takes the picture's own. Given a size and no picture, it is a rectangle.
};

}  // namespace engine
