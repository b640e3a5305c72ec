/*
 * Draws the mask's shape by the sizing rule of Sprite::RectOf, with the white picture standing in
 * when none is set.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/sprite.h"

namespace engine {

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& fields) { fields("picture", picture)("size", size); }

void SpriteMask::DrawShape(DrawList& list) const {
    list.DrawStretched(picture ? picture : Picture::White(), Sprite::RectOf(picture, size), Object()->WorldMatrix());
}

}  // namespace engine
