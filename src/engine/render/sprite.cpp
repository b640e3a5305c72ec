/*
 * Draws a picture, plain colour or gradient in the rectangle that RectOf gives. Draw and the two
 * bounds methods share RectOf and Flip, so a change to either moves what is drawn and what is
 * culled together. Draw picks one way of drawing: gradient, stretched, sliced or tiled.
 */
#include "engine/render/sprite.h"

namespace engine {

REGISTER_COMPONENT(Sprite);

// Each axis falls back on its own: a picture of 2 x 1 units with pivot (0.5, 0) and size (4, 0)
// spans (-2, 0) to (2, 1).
Rect Sprite::RectOf(const Picture& picture, Vec2 size) {
    const Vec2 own = picture.Bounds().Size();
    const Vec2 units(size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y);
    return {-picture.Pivot() * units, (1.0f - picture.Pivot()) * units};
}

void Sprite::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("picture", picture)("color", color)("flipX", flipX)("flipY", flipY)("blend", blend);
    fields("mode", mode)("size", size)("gradient", gradient)("offset", offset)("scroll", scroll);
}

void Sprite::Draw(DrawList& list) {
    const Rect rect = RectOf(picture, size);
    // The flip applies first, in the object's space, so the sprite mirrors round its pivot.
    const Affine toWorld = Object()->WorldMatrix() * Flip();
    const Paint paint{color, blend, &material};
    // A gradient needs two colours, or DrawGradient would divide by zero; a single one is ignored.
    if (!picture && gradient.size() > 1) {
        DrawGradient(list, rect, toWorld, paint);
    } else if (!picture || mode == SpriteMode::Simple) {
        list.DrawStretched(picture ? picture : Picture::White(), rect, toWorld, paint);
    } else if (mode == SpriteMode::Sliced) {
        list.DrawSliced(picture, rect, 1 / picture.Data().pixelsPerUnit, toWorld, paint);
    } else {
        // Whole tiles look alike, so only the fraction is kept, taken before narrowing to float:
        // 0.25 tiles a second at 10 seconds gives 0.5.
        const Vec2 scrolled(glm::fract(glm::dvec2(scroll) * Time::Now()));
        list.DrawTiled(picture, rect, picture.Bounds().Size(), offset + scrolled, toWorld, paint);
    }
}

Rect Sprite::LocalBounds() const { return Flip() * RectOf(picture, size); }

Rect Sprite::Bounds() const { return Object()->WorldMatrix() * LocalBounds(); }

void Sprite::DrawGradient(DrawList& list, const Rect& rect, const Affine& toWorld, const Paint& paint) const {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    const float last = static_cast<float>(gradient.size() - 1);
    for (std::size_t i = 0; i < gradient.size(); ++i) {
        const float y = glm::mix(rect.max.y, rect.min.y, static_cast<float>(i) / last);
        for (const float x : {rect.min.x, rect.max.x}) vertices.push_back({{x, y}, {0.5f, 0.5f}, gradient[i]});
        if (i == 0) continue;
        // Each colour adds a left and a right vertex, so row i starts at 2i, and this is the row
        // above.
        const auto top = static_cast<std::uint16_t>(2 * i - 2);
        for (const int corner : {0, 1, 3, 0, 3, 2}) indices.push_back(top + corner);
    }
    list.DrawMesh(Picture::White(), vertices, indices, toWorld, paint);
}

Affine Sprite::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }

}  // namespace engine
