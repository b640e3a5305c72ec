/*
 * Draws lettering as a renderer in the world: the box is measured in pixels round the object's
 * origin, and the matrix brings pixels back to units.
 */
#include "engine/text/world_text.h"

namespace engine {

REGISTER_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeLettering(fields);
    fields("color", color)("size", size);
}

void WorldText::Draw(DrawList& list) {
    const Affine toWorld = Object()->WorldMatrix() * Affine::Of({}, 0, Vec2(1 / PIXELS_PER_UNIT));
    DrawLettering(list, Rect::FromCenter({}, size * PIXELS_PER_UNIT), toWorld, {color, Blend::Normal, &material});
}

}  // namespace engine
