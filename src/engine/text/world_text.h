#pragma once

#include "engine/render/renderer.h"
#include "engine/text/lettering.h"

namespace engine {

/// A text among the sprites. Its font size is in design pixels, 100 to a unit.
class WorldText : public Renderer, public Lettering {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    Color color = INK_COLOR;
    Vec2 size{0, 0};  // the box round the object, in units; without a width the text does not wrap
};

}  // namespace engine
