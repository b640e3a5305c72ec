#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/render_device.h"

// Drawing without a graphics device: the device's passes filled into memory by the processor, pixel for pixel as
// the software OpenGL renderer fills them (no channel off by more than 2), only faster.
namespace engine::soft {

/// A page as drawing reads it: premultiplied pixels, rows from the bottom, its full level first and then the
/// mipmaps that it has (each half the size of the one before).
struct Page {
    struct Level {
        int width = 0;
        int height = 0;
        const Pixel* pixels = nullptr;
    };
    std::vector<Level> levels;
};

/// What passes are drawn into: premultiplied colour, an 8-bit stencil and a depth for each pixel, rows from the bottom.
struct Target {
    /// The pixels of a row, from its left, whose depths have one bound in `fronts`.
    static constexpr int DEPTH_RUN = 64;

    Target(int width, int height)
        : width(width),
          height(height),
          runsARow((width + DEPTH_RUN - 1) / DEPTH_RUN),
          color(static_cast<std::size_t>(width) * height),
          stencil(static_cast<std::size_t>(width) * height),
          depth(static_cast<std::size_t>(width) * height),
          fronts(static_cast<std::size_t>(runsARow) * height) {}

    int width;
    int height;
    int runsARow;
    std::vector<Pixel> color;
    std::vector<std::uint8_t> stencil;
    std::vector<std::uint16_t> depth;  // of what was drawn first and lies in front, 0 for none
    /// For each DEPTH_RUN pixels of a row, at least the greatest depth among them: what lies at that depth or in front
    /// passes the depth test in all of them.
    std::vector<std::uint16_t> fronts;
};

/// Where a material's shader is at a pixel, beside the colour that it changes.
struct Fragment {
    Vec2 uv;
    Vec2 world;
    Vec2 screen;  // 0 to 1 across the pass's view
};

/// A material's shader for one batch, its properties already looked up: turns the tinted, premultiplied colour
/// (0 to 1 each) into what is drawn, as its GLSL does.
using Shading = std::function<glm::vec4(const glm::vec4& color, const Fragment& at)>;

/// A triangle of a batch, or two that make an upright rectangle of one colour and depth with its page upright on
/// it, as drawing takes them.
struct Piece {
    std::uint32_t index = 0;  // of its first corner in the batch's indices
    bool isBox = false;       // it is the rectangle of this triangle and the next
    Vec2 low, high;           // the lowest and highest window coordinates of its corners
};

/// What one draw call needs besides its batch.
struct Call {
    const RenderPass* pass = nullptr;
    const Batch* batch = nullptr;
    std::array<const Page*, Batch::MOST_PAGES> pages{};  // one for each of the batch's pages, the vertices' order
    Shading shading;                                     // empty: drawn plainly
    /// No page is read: every texel would be white (plain colours, gradients, masks being wiped).
    bool isPlain = false;
    /// Pixels are drawn only where the target's depth is at most their triangle's, and given it if `writesDepth`.
    bool testsDepth = false;
    bool writesDepth = false;
    bool isBackwards = false;  // its triangles from the last to the first
    /// Those of PiecesOf, found once for all bands; without them each band finds its own.
    std::span<const Piece> pieces;
};

/// The rows of the target that one thread fills, from the bottom; every call keeps to them.
struct Band {
    int first = 0;
    int end = 0;
};

/// The batch's pieces in its order, but for triangles with a corner that the pass does not have.
std::vector<Piece> PiecesOf(const RenderPass& pass, const Batch& batch);

/// Fills the pass's viewport within the band with the colour, as clearing does (premultiplied).
void Clear(Target& target, const Rect& viewport, const Color& color, Band band);
/// Sets the whole stencil to 0.
void ClearStencil(Target& target, Band band);
/// Sets the depth within the viewport to 0.
void ClearDepth(Target& target, const Rect& viewport, Band band);
/// Draws the call's triangles within the band: scissored to its clip and the pass's viewport, tested and written
/// against the stencil as its StencilState says and against the depth as the call says, blended unless it is solid.
void Draw(Target& target, const Call& call, Band band);
/// Adds 1 to `counts` (one for each pixel of the target) for each fragment that the draw would shade, and leaves the
/// stencil as drawing would. The colour is left alone.
void Count(Target& target, const Call& call, Band band, std::span<std::uint8_t> counts);

/// Reads a page as the software renderer's `texture(page, uv, bias)` does, with its filters (linear within a level,
/// the nearest level) and its edges clamped; `lod` is the log2 of texels a pixel before the bias.
glm::vec4 Sample(const Page& page, Vec2 uv, float lod, float bias);

}  // namespace engine::soft
