/*
 * Builds closed outlines, measures them and cuts them into triangles. SignedArea and IsEar both
 * rest on the sign of Cross, which is positive for a counter-clockwise turn. Triangulate uses
 * SignedArea to bring the corners into counter-clockwise order, then cuts off the ears that IsEar
 * accepts until fewer than three corners are left or none qualifies.
 */
#include "engine/core/outline.h"

namespace engine::Outline {
namespace {

using Triangle = std::array<Vec2, 3>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether a corner of a counter-clockwise outline can be cut off without losing any of the rest.
bool IsEar(const Triangle& corner, std::span<const Vec2> outline) {
    const auto [a, b, c] = corner;
    return SignedArea(corner) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               // Compared by value, so another corner at the same place as a, b or c does not
               // block the ear either. Any other point inside or on an edge does.
               const bool isOwn = p == a || p == b || p == c;
               return !isOwn && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

std::vector<Vec2> OfRect(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

std::vector<Vec2> OfEllipse(Vec2 radii, int corners) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) outline.push_back(Rotated({1, 0}, 360.0f * i / corners) * radii);
    return outline;
}

std::vector<Vec2> Transformed(std::vector<Vec2> points, Vec2 offset, const Affine& to) {
    for (Vec2& point : points) point = to * (point + offset);
    return points;
}

Rect Bounds(std::span<const Vec2> outline) {
    if (outline.empty()) return {};
    Rect bounds{outline.front(), outline.front()};
    for (const Vec2& point : outline) bounds = bounds.Union({point, point});
    return bounds;
}

bool Contains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        // Edges crossed to the right of the point are counted, and an odd number means inside. A
        // horizontal edge never spans, so the division below is never by zero.
        const bool spansItsHeight = (a.y > point.y) != (b.y > point.y);
        if (spansItsHeight && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
    }
    return inside;
}

float SignedArea(std::span<const Vec2> outline) {
    float doubled = 0;
    // A fan from the first corner: a unit square gives 1 + 1, halved to 1.
    for (size_t i = 2; i < outline.size(); ++i) doubled += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return doubled / 2;
}

std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    std::vector<Triangle> triangles;
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const size_t count = outline.size();
        const Triangle corner{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        if (IsEar(corner, outline)) {
            triangles.push_back(corner);
            outline.erase(outline.begin() + i);
            // The cut gave the neighbours new angles, so corners refused before may now be ears.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace engine::Outline
