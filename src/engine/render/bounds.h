// Rectangle arithmetic for drawing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/math.h"

namespace engine {

/// All of something, as fractions of it.
inline const Rect WHOLE{{0, 0}, {1, 1}};

/// The two triangles of Corners.
inline constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 2, 3, 0};

/// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

inline bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

/// Has no area when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

/// The rectangle round a point of each item. There must be at least one.
template <class Items, class PointOf>
Rect BoundsOf(const Items& items, PointOf pointOf) {
    const Vec2 first = std::invoke(pointOf, *std::begin(items));
    Rect bounds{first, first};
    for (const auto& item : items) {
        const Vec2 point = std::invoke(pointOf, item);
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

/// The point that lies in `to` as `point` lies in `from`.
inline Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) / from.Size() * to.Size();
}

inline Rect MapRect(const Rect& rect, const Rect& from, const Rect& to) {
    return {MapPoint(rect.min, from, to), MapPoint(rect.max, from, to)};
}

}  // namespace engine
