/*
 * Turns a path into a textured band of triangles. LineRenderer brings its points into world space
 * and passes them to DrawBand(), which drops near-duplicates, measures the length so far and has
 * Strip add a pair of corners at each point.
 */
#include "engine/render/line_renderer.h"

namespace engine {
namespace {

// In world units; a shorter step gives no dependable direction.
constexpr float SHORTEST_STEP = 1e-4f;

/// A band under construction: pairs of corners, each joined to the pair before.
struct Strip {
    void Add(Vec2 centre, Vec2 forward, float width, float u, const Color& color) {
        const Vec2 left = Vec2(-forward.y, forward.x) * (width / 2);
        const auto first = static_cast<std::uint16_t>(vertices.size());
        vertices.push_back({centre - left, {u, 0}, color});
        vertices.push_back({centre + left, {u, 1}, color});
        if (first == 0) return;
        // For the pair starting at 2 this gives 0, 2, 3 and 3, 1, 0: two triangles that fill the
        // quad.
        for (const int step : {-2, 0, 1, 1, -1, -2}) indices.push_back(first + step);
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void Ribbon::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("picture", picture)("startWidth", startWidth)("endWidth", endWidth);
    fields("startColor", startColor)("endColor", endColor)("blend", blend);
}

void Ribbon::DrawBand(DrawList& list, std::span<const Vec2> worldPoints) const {
    std::vector<Vec2> path;
    std::vector<float> distances;
    for (const Vec2& point : worldPoints) {
        if (!path.empty() && Distance(path.back(), point) < SHORTEST_STEP) continue;
        distances.push_back(path.empty() ? 0 : distances.back() + Distance(path.back(), point));
        path.push_back(point);
    }
    // Two kept points also make the total length above zero, which the division below needs.
    if (path.size() < 2) return;

    // A plain band is a disc cut in two, with its middle stretched along the path.
    Strip strip;
    const std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // An inner point takes the direction between its neighbours, which smooths the corner; an
        // end takes that of its only segment.
        const Vec2 forward = Normalized(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
        const float along = distances[i] / distances.back();
        const float width = Lerp(startWidth, endWidth, along);
        const Color color = Lerp(startColor, endColor, along);
        if (!picture && i == 0) strip.Add(path[i] - forward * (width / 2), forward, width, 0, color);
        // A plain band keeps to the disc's middle column, and the extra pairs half a width beyond
        // the ends carry its edges, u = 0 and 1, which makes the ends round.
        strip.Add(path[i], forward, width, picture ? along : 0.5f, color);
        if (!picture && i == last) strip.Add(path[i] + forward * (width / 2), forward, width, 1, color);
    }
    list.DrawMesh(picture ? picture : Picture::Disc(), strip.vertices, strip.indices, {},
                  {.blend = blend, .material = &material});
}

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points)("useWorldSpace", useWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
    // A copy, so that the conversion leaves the component's own points local.
    std::vector<Vec2> path = points;
    if (!useWorldSpace) {
        for (Vec2& point : path) point = Object()->ToWorld(point);
    }
    DrawBand(list, path);
}

}  // namespace engine
