#pragma once

#include "engine/render/renderer.h"

namespace engine {

enum class SpriteMode { Simple, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteMode, Simple, Sliced, Tiled)

/// A picture in the world.
class Sprite : public Renderer {
public:
    /// The rectangle of a picture at `size` units, round its pivot. A 0 in the size takes the picture's own.
    static Rect RectOf(const Picture& picture, Vec2 size);

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    std::optional<Rect> CullingBounds() const override { return Bounds(); }

    /// The rectangle it fills, in its object's space.
    Rect LocalBounds() const;
    /// The upright world rectangle round it.
    Rect Bounds() const;

    Picture picture;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
    SpriteMode mode = SpriteMode::Simple;
    Vec2 size{0, 0};  // units; a 0 takes the picture's own. Given a size and no picture, it is a plain colour,
    std::vector<Color> gradient;  // or these from top to bottom, evenly spaced, times the colour
    Vec2 offset{0, 0};            // tiled only: in tiles; a growing x moves the pattern left
    Vec2 scroll{0, 0};            // tiled only: tiles a second of game time, on top of the offset

private:
    Affine Flip() const;
    void DrawGradient(DrawList& list, const Rect& rect, const Affine& toWorld, const Paint& paint) const;
};

}  // namespace engine
