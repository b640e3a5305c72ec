/*
 * Tests a press against a renderer by drawing it into a pass that no device receives, then reading
 * the triangles of that pass. DrawsOpaqueAt builds a small view round the point, lets the renderer
 * fill the batches, and tries sample points on each batch that draws colour. Each sample looks for
 * a triangle that covers it with enough vertex alpha and an opaque texel, and the first hit ends
 * the search.
 */
#include "engine/render/picking.h"

#include <array>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float DRAWN_PER_UNIT = 100;  // as the design is drawn; any would do, as only the shapes are read
constexpr std::uint8_t HALF_OPAQUE = 128;

/// The point and eight round it at `reach`.
std::vector<Vec2> SamplesRound(Vec2 point, float reach) {
    std::vector<Vec2> samples{point};
    if (reach <= 0) return samples;
    constexpr float DIAGONAL = 0.70710678f;
    for (const Vec2& way : std::array<Vec2, 8>{{{1, 0},
                                                {-1, 0},
                                                {0, 1},
                                                {0, -1},
                                                {DIAGONAL, DIAGONAL},
                                                {-DIAGONAL, DIAGONAL},
                                                {DIAGONAL, -DIAGONAL},
                                                {-DIAGONAL, -DIAGONAL}}})
        samples.push_back(point + way * reach);
    return samples;
}

/// The weights of a triangle's corners at a point, if it lies inside it; either winding.
std::optional<glm::vec3> Weights(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Swapping two corners flips the sign of the area and of both cross products, so the quotients
    // stay the same for either winding. For corners (0, 0), (2, 0), (0, 2) and point (0.5, 0.5)
    // the area is 4 and the weights are 0.5, 0.25 and 0.25.
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    // A triangle without area covers nothing, and would divide by zero below.
    if (area == 0) return std::nullopt;
    const float wa = cross(b - point, c - point) / area;
    const float wb = cross(c - point, a - point) / area;
    const float wc = 1 - wa - wb;
    if (wa < 0 || wb < 0 || wc < 0) return std::nullopt;
    return glm::vec3(wa, wb, wc);
}

bool IsOpaqueAt(const RenderPass& pass, const Batch& batch, Vec2 point) {
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const Vertex& a = pass.vertices[batch.indices[i]];
        const Vertex& b = pass.vertices[batch.indices[i + 1]];
        const Vertex& c = pass.vertices[batch.indices[i + 2]];
        const std::optional<glm::vec3> weights = Weights(a.position, b.position, c.position, point);
        if (!weights) continue;
        const float alpha = weights->x * a.color.a + weights->y * b.color.a + weights->z * c.color.a;
        // Vertex alpha runs from 0 to 255: corners of 255, 255 and 0 with equal weights give 170,
        // which passes. A faint triangle doesn't end the search, as a later one may still cover
        // the point.
        if (alpha < HALF_OPAQUE) continue;
        const Texture& texture = *batch.pages.at(c.page).texture;
        const Vec2 uv = weights->x * a.uv + weights->y * b.uv + weights->z * c.uv;
        const glm::ivec2 texel(glm::floor(uv * texture.Size()));
        if (texture.IsOpaqueNear(texel.x, texel.y)) return true;
    }
    return false;
}

}  // namespace

bool DrawsOpaqueAt(Renderer& renderer, Vec2 point, float reach) {
    if (!renderer.IsActiveAndEnabled()) return false;
    // The extra hundredth of a unit keeps the view from being empty: with a reach of 0 it is 0.02
    // units wide, which makes a viewport of 2 by 2 pixels.
    const Vec2 margin(reach + 1 / DRAWN_PER_UNIT);
    const Rect near{point - margin, point + margin};
    if (const std::optional<Rect> bounds = renderer.CullingBounds(); bounds && !bounds->Overlaps(near)) return false;

    RenderPass pass{.viewport = {{0, 0}, near.Size() * DRAWN_PER_UNIT}, .view = near};
    Batcher batcher(pass, false);
    DrawList list(batcher, near, DRAWN_PER_UNIT);
    renderer.Draw(list);
    batcher.PopAllMasks();

    for (const Vec2& sample : SamplesRound(point, reach)) {
        for (const Batch& batch : pass.batches) {
            // Batches that write stencil bits draw no colour, so they can't be hit.
            if (batch.stencil.writeBits == 0 && batch.clip.Contains(sample) && IsOpaqueAt(pass, batch, sample))
                return true;
        }
    }
    return false;
}

}  // namespace engine
