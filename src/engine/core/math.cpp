/*
 * Implements moving towards a point, reading colours from text, and building, applying and
 * inverting 2D transforms.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

Vec2 Rotated(Vec2 v, float degrees) { return Affine::Of({}, degrees).Direction(v); }

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance) {
    const float distance = Distance(from, target);
    // Going from 0 towards 10 by at most 3 blends by 0.3. The test for zero keeps a negative
    // maxDistance from dividing by it.
    return distance <= maxDistance || distance == 0 ? target : Lerp(from, target, maxDistance / distance);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits;
    // Up to five characters, '#' included, is the short form, whose digits are doubled: "#f80"
    // becomes "ff8800", then "ff8800ff" with full alpha.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Bytes(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
    // The upright box around the transformed rectangle: 4 by 2 turned by 90 degrees gives 2 by 4.
    const Vec2 size = glm::abs(x * rect.Width()) + glm::abs(y * rect.Height());
    return Rect::FromCenter(*this * rect.Center(), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // A transform that flattens the plane, as a scale of 0 does, has no inverse; the result sends
    // every point to the origin.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
