#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// The runs of solid and of mixed tiles of a texture over its columns and rows of tiles of `scale` by `scale` of its
/// own from `first` up to `end`, in those tiles: the same for every part of a picture that lies on just those tiles.
struct CoverRuns {
    TexturePtr texture;
    int version = 0;
    int scale = 1;
    glm::ivec2 first, end;
    std::vector<Rect> solid, mixed;
};

class Batcher;
class Material;

enum class Blend { Normal, Additive };
BOOST_DESCRIBE_ENUM(Blend, Normal, Additive)

/// How a picture is put down. The material must live until the frame is drawn.
struct Paint {
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    const Material* material = nullptr;
};

/// A corner of a mesh. Its uv runs from 0 to 1 over the untrimmed picture, from the bottom left.
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};
};

/// What renderers draw into, back to front. Shapes are given in a local space that `toWorld` maps into the world.
/// Whatever falls outside the view or the clip rectangle, or is wholly transparent, costs nearly nothing.
class DrawList {
public:
    DrawList(Batcher& batcher, const Rect& view, float pixelsPerUnit);

    /// The part of the world that can show: the camera's view within the current clip rectangle.
    const Rect& View() const { return _clips.back(); }
    /// Target pixels a world unit, for choosing a glyph size.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// At its own size in units, with its pivot at the origin.
    void Draw(const Picture& picture, const Affine& toWorld, const Paint& paint = {});
    /// Stretched over `rect`.
    void DrawStretched(const Picture& picture, const Rect& rect, const Affine& toWorld, const Paint& paint = {});
    /// A part of the picture (fractions from its bottom left) stretched over `rect`: bars, glyphs.
    void DrawPart(const Picture& picture, const Rect& part, const Rect& rect, const Affine& toWorld,
                  const Paint& paint = {});
    /// In nine slices. `borderScale` is local units a design pixel: 1 in a canvas, 0.01 in the world.
    void DrawSliced(const Picture& picture, const Rect& rect, float borderScale, const Affine& toWorld,
                    const Paint& paint = {});
    /// Repeated from the bottom left of `rect`; `offset` is in tiles, and a growing x moves the pattern left.
    void DrawTiled(const Picture& picture, const Rect& rect, Vec2 tileSize, Vec2 offset, const Affine& toWorld,
                   const Paint& paint = {});
    /// Triangles of either winding.
    void DrawMesh(const Picture& picture, std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices,
                  const Affine& toWorld, const Paint& paint = {});

    /// Limits drawing to a world rectangle, within the current one. Cheaper than a mask.
    void PushClip(const Rect& worldRect);
    void PopClip();

    /// What is drawn between BeginMask and EndMask is not shown but makes a mask, where its alpha passes `cutoff`.
    /// What follows shows only inside that (outside, when inverted) until PopMask. Masks nest eight deep.
    void BeginMask(float cutoff = 0.5f);
    void EndMask(bool inverted = false);
    void PopMask();

    /// Multiplies the alpha of all that follows, except masks. A canvas sets it round the renderers that it hosts.
    float opacity = 1;

private:
    bool IsVisible(const Picture& picture, const Paint& paint) const;
    Pixel Tint(const Color& color, Blend blend) const;
    void AddQuad(const PictureData& picture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                 const Paint& paint, bool solid);
    /// The picture's solid and mixed runs of tiles of `scale` by `scale` of its texture's, and none of its clear.
    void AddByCover(const PictureData& picture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                    const Paint& paint, int scale);

    Batcher& _batcher;
    std::vector<Rect> _clips;
    float _pixelsPerUnit;
};

}  // namespace engine
