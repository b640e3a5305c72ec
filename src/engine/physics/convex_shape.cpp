/*
 * Builds short-lived Box2D shapes from pieces and runs overlap and ray tests on them, without a
 * Box2D world or body. Visit chooses the shape by the number of points and skips a piece whose
 * builder returned nothing, so its callers need no size checks. The pieces already lie in the
 * world, which is why the tests use the identity transform.
 */
#include "engine/physics/convex_shape.h"

#include <box2d/box2d.h>

#include "engine/core/outline.h"

namespace engine::ConvexShape {
namespace {

constexpr float SMALLEST_LENGTH = 1e-3f;
constexpr float SMALLEST_AREA = 1e-5f;
const b2Transform IDENTITY(b2Vec2(0, 0), b2Rot(0));

using AnyShape = std::variant<std::monostate, b2CircleShape, b2EdgeShape, b2PolygonShape>;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }

AnyShape Circle(Vec2 center, float radius) {
    if (radius < SMALLEST_LENGTH) return {};
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    return circle;
}

AnyShape Edge(Vec2 from, Vec2 to) {
    if (Distance(from, to) < SMALLEST_LENGTH) return {};
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
    return edge;
}

/// Filled in by hand, because b2PolygonShape::Set aborts on a shape that is shrinking to nothing.
AnyShape Polygon(std::span<const Vec2> corners) {
    const float area = Outline::SignedArea(corners);
    if (std::abs(area) < SMALLEST_AREA) return {};

    // There must be no more corners than b2_maxPolygonVertices, the size of the arrays filled
    // below. The pieces of colliders have three or four.
    const int count = static_cast<int>(corners.size());
    // A negative area means clockwise corners, such as a mirrored object gives, and these are read
    // backwards: for three corners, i = 0, 1, 2, 3 reads 2, 1, 0, 2. The remainder leads the last
    // side back to the first corner.
    const auto counterClockwise = [&](int i) { return corners[area > 0 ? i % count : count - 1 - i % count]; };
    b2PolygonShape polygon;
    polygon.m_count = count;
    for (int i = 0; i < count; ++i) {
        const Vec2 side = Normalized(counterClockwise(i + 1) - counterClockwise(i));
        polygon.m_vertices[i] = ToBox2D(counterClockwise(i));
        // Points outwards, given the counter-clockwise order: a bottom side along (1, 0) gets (0,
        // -1).
        polygon.m_normals[i] = {side.y, -side.x};
        polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(count));
    }
    return polygon;
}

void Visit(const ConvexPiece& piece, const auto& use) {
    const auto& points = piece.points;
    const AnyShape any = points.size() == 1   ? Circle(points[0], piece.radius)
                         : points.size() == 2 ? Edge(points[0], points[1])
                                              : Polygon(points);
    std::visit(
        [&]<class Shape>(const Shape& shape) {
            // The empty alternative is not a b2Shape, so for a piece that is too small `use` is
            // not called.
            if constexpr (std::derived_from<Shape, b2Shape>) use(shape);
        },
        any);
}

}  // namespace

void With(const ConvexPiece& piece, const std::function<void(const b2Shape&)>& use) { Visit(piece, use); }

bool Overlap(std::span<const ConvexPiece> first, std::span<const ConvexPiece> second) {
    bool found = false;
    for (const ConvexPiece& one : first) {
        Visit(one, [&](const b2Shape& a) {
            for (const ConvexPiece& other : second) {
                // Once something is found, the remaining pairs are still visited but no longer
                // tested.
                Visit(other,
                      [&](const b2Shape& b) { found = found || b2TestOverlap(&a, 0, &b, 0, IDENTITY, IDENTITY); });
            }
        });
    }
    return found;
}

std::optional<float> Cast(std::span<const ConvexPiece> pieces, Vec2 from, Vec2 to) {
    std::optional<float> nearest;
    for (const ConvexPiece& piece : pieces) {
        Visit(piece, [&](const b2Shape& shape) {
            // Each hit shortens the ray for the pieces after it: after one at 0.6, only something
            // within the first 0.6 of the line can replace it.
            const b2RayCastInput ray{ToBox2D(from), ToBox2D(to), nearest.value_or(1)};
            b2RayCastOutput hit;
            if (shape.RayCast(&hit, ray, IDENTITY, 0)) nearest = hit.fraction;
        });
    }
    return nearest;
}

}  // namespace engine::ConvexShape
