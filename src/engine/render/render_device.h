#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Material;

/// A corner as the device takes it: world position, texture position, premultiplied colour.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
    std::uint8_t page = 0;  // which of its batch's pages it shows
    /// The place of its shape among those of its pass, from 1: what has more lies in front. Every corner of a
    /// triangle has the same.
    std::uint16_t depth = 0;
};

/// One bit of the stencil buffer stands for each nested mask.
struct StencilState {
    std::uint8_t writeBits = 0;  // when not 0, these bits are set to `value` and no colour is drawn
    std::uint8_t testBits = 0;   // otherwise colour is drawn where these bits equal `value`
    std::uint8_t value = 0;
    float cutoff = 0;  // the alpha that a pixel must pass to write

    bool operator==(const StencilState&) const = default;
};

/// The triangles of one draw call.
struct Batch {
    struct Page {
        TexturePtr texture;
        bool shrunk = false;  // some of it is drawn at less than half its size, so it needs mipmaps
        bool sharp = false;   // some of it is drawn larger than that, so it needs all its pixels
    };
    /// More would save few calls, and each one slows down drawing without a graphics card.
    static constexpr std::size_t MOST_PAGES = 4;

    std::vector<Page> pages;  // only one with a material
    const Material* material = nullptr;
    Rect clip;  // world
    StencilState stencil;
    bool solid = false;  // nothing shows through, so it needs no blending
    /// Solid, with no stencil and no shader of its own: it is drawn before the rest of the pass, and its shapes may
    /// lie in any order, as the depth of each tells which lies in front.
    bool first = false;
    float share = 0;  // how much of the view its shapes add up to
    std::vector<std::uint32_t> indices;
};

/// A page that a pass draws, once, and how near the middle of the pass's view it comes: the larger of the distances
/// across and up from there to its nearest corner, in views.
struct PageNear {
    Batch::Page page;  // shrunk and sharp as any of the pass's calls draws it
    float away = 0;
};

/// How far a corner lies from the middle of a view, as PageNear counts it.
inline float AwayFromTheMiddle(Vec2 corner, const Rect& view) {
    const Vec2 away = glm::abs(corner - view.Center()) / glm::max(view.Size(), Vec2(1e-6f));
    return std::max(away.x, away.y);
}

/// What one camera draws.
struct RenderPass {
    Rect viewport;  // target pixels from the bottom left
    Rect view;      // the world rectangle that fills it
    std::optional<Color> clear;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// A batch in the order in which a device draws it.
struct Drawn {
    std::size_t batch = 0;    // its place in its pass
    bool testsDepth = false;  // each pixel is drawn only if nothing drawn first lies in front of it
    bool writesDepth = false;
    bool isBackwards = false;  // its triangles from the last to the first
};

/// The order of drawing a pass's batches. It leaves the same picture as drawing them one after the other, but shades
/// fewer pixels: first those drawn first, from the last to the first and each backwards, so that what lies in front
/// comes first, each only where nothing in front of it was drawn yet and leaving its depth there; then the others in
/// their order, each only where nothing drawn first lies in front of it (but masks, which mark the stencil under
/// everything). The pass's depth starts at 0 everywhere.
std::vector<Drawn> DrawingOrder(const RenderPass& pass);

/// The graphics back end.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual void DrawToWindow(std::span<const RenderPass> passes) = 0;
    virtual TexturePtr DrawToTexture(std::span<const RenderPass> passes, int width, int height) = 0;
    /// The fragments that drawing these passes into a target of this size runs a fragment program for, after the
    /// tests that drop them before that (scissor, depth, stencil). It draws them once more, off screen, and leaves
    /// alone what the window shows. Slow: for measuring.
    virtual std::int64_t CountShaded(std::span<const RenderPass> passes, int width, int height) = 0;
    /// Frees its copies of the textures that were not drawn since the last call, and the pages read ahead for them.
    virtual void FreeUnusedTextures() = 0;
    /// Starts reading the pages of these passes that it holds no copy of, so that drawing them waits less. Pages that
    /// are not `needed` now are read only while those read ahead and not yet drawn take little memory.
    virtual void Prefetch(std::span<const RenderPass> passes, bool needed) = 0;
    /// The same for pages that are not needed now, found without making passes (DrawOrder::AddPagesSeen): the
    /// nearest are read first, and those equally near in the order given.
    virtual void PrefetchNear(std::span<const PageNear> pages) = 0;
    /// Whether it can draw solid shapes first (see DrawingOrder). If not, passes for it keep every shape in order.
    virtual bool DrawsSolidFirst() const { return true; }
};

/// Draws with the OpenGL ES 3 context that is current, and must stay so until the device is destroyed. A window needs
/// 8 stencil bits and 16 of depth (without them, it draws no solid shapes first, which shades more), and no alpha or
/// multisampling. Throws when the context cannot build the shaders.
std::unique_ptr<RenderDevice> MakeGlesDevice();

}  // namespace engine
