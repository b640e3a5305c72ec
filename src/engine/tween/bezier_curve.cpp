/*
 * Turns anchors into a chain of cubic segments and finds points on it by sampling. GetPointAt
 * samples afresh on each call in the object's space, lets Polyline find the fraction, and takes
 * only the result to the world.
 */
#include "engine/tween/bezier_curve.h"

#include "engine/tween/polyline.h"

namespace engine {
namespace {

constexpr int SAMPLES_PER_SEGMENT = 24;

Vec2 Cubic(Vec2 from, Vec2 out, Vec2 in, Vec2 to, float t) {
    const float s = 1 - t;
    return from * (s * s * s) + out * (3 * s * s * t) + in * (3 * s * t * t) + to * (t * t * t);
}

}  // namespace

REGISTER_COMPONENT(BezierCurve);

void BezierCurve::Describe(Fields& fields) { fields("points", points)("closed", closed); }

std::vector<Vec2> BezierCurve::AnchorPositions() const {
    std::vector<Vec2> positions;
    for (const Anchor& anchor : points) positions.push_back(Object()->ToWorld(anchor.at));
    return positions;
}

Vec2 BezierCurve::GetPointAt(float fraction) const {
    if (points.empty()) return Object()->Position();

    std::vector<Vec2> samples{points.front().at};
    // Four anchors make three segments when open and four when closed. A single open anchor makes
    // none and leaves one sample.
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int i = 0; i < segments; ++i) {
        const Vec2 from = AnchorAt(i).at;
        const Vec2 to = AnchorAt(i + 1).at;
        const Vec2 out = from + HandleAt(i);
        const Vec2 in = to - HandleAt(i + 1);
        // Starts at 1 because the segment's first point is already the last sample.
        for (int sample = 1; sample <= SAMPLES_PER_SEGMENT; ++sample) {
            samples.push_back(Cubic(from, out, in, to, static_cast<float>(sample) / SAMPLES_PER_SEGMENT));
        }
    }
    return Object()->ToWorld(Polyline(std::move(samples)).PointAt(fraction));
}

const BezierCurve::Anchor& BezierCurve::AnchorAt(int index) const {
    const int count = static_cast<int>(points.size());
    // Callers ask from -1 to count + 1. Closed with 4 anchors, -1 gives 3 and 5 gives 1; adding
    // count avoids a negative remainder. There must be at least one anchor.
    return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vec2 BezierCurve::HandleAt(int index) const {
    // Neighbours 6 apart give a handle of length 1. At an open end the anchor stands in for its
    // missing neighbour.
    return AnchorAt(index).handle.value_or((AnchorAt(index + 1).at - AnchorAt(index - 1).at) / 6.0f);
}

void ReadField(const FieldValue& value, BezierCurve::Anchor& anchor) {
    if (value.IsMap()) {
        Fields()("at", anchor.at)("handle", anchor.handle).Read(value);
    } else {
        ReadField(value, anchor.at);
    }
}

}  // namespace engine
