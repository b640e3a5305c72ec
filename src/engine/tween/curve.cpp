/*
 * Evaluates a function of time, as an ease when there are no keys and otherwise as a cubic between
 * the two keys round the time. The divisions rely on rising key times, which ReadField checks.
 */
#include "engine/tween/curve.h"

#include "engine/scene/fields.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return Eased(_ease, time, _overshoot);
    if (time <= _keys.front().x) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    // The returns above leave a time strictly between the first and last key, so there is a key on
    // either side.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, [](Vec2 key) { return key.x; }) - _keys.begin();
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    // The slope terms of a Hermite cubic, folded into one Lerp. They vanish at t = 0 and 1, so the
    // keys are met exactly.
    const float bend = Lerp(SlopeAt(next - 1), -SlopeAt(next), t) * span * t * (1 - t);
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + bend;
}

// Needs two keys. An end key uses its only segment for both sides; slopes of 1 and 3 give 1.5.
float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [this](size_t i) { return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x); };
    const float before = slopeAfter(key == 0 ? 0 : key - 1);
    const float after = slopeAfter(std::min(key, _keys.size() - 2));
    // The harmonic mean, and level at a peak: neither carries the curve past a key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void ReadField(const FieldValue& value, Curve& curve) {
    if (!value.IsList()) {
        Ease ease{};
        ReadField(value, ease);
        // Replaces the whole curve, so earlier keys go and the overshoot returns to its default.
        curve = ease;
        return;
    }
    std::vector<Vec2> keys;
    ReadField(value, keys);
    if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end()) {
        value.Fail("has keys whose times do not rise");
    }
    curve = Curve(std::move(keys));
}

}  // namespace engine
