#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A smooth path laid out in a scene: a chain of cubic Bezier segments.
class BezierCurve : public Component {
public:
    /// As a field: `[x, y]`, or `{at: [x, y], handle: [dx, dy]}`.
    struct Anchor {
        Vec2 at{0, 0};  // in the object's space
        /// The way out of the anchor; the way in mirrors it. Without one, the path follows the anchor's neighbours.
        std::optional<Vec2> handle;
    };

    void Describe(Fields& fields) override;

    /// The anchors' world positions, in order.
    std::vector<Vec2> AnchorPositions() const;
    /// The world point at a fraction of the path's length: the start at 0 or less, the end at 1 or more.
    Vec2 GetPointAt(float fraction) const;

    std::vector<Anchor> points;
    bool closed = false;  // the last anchor leads back to the first

private:
    const Anchor& AnchorAt(int index) const;
    Vec2 HandleAt(int index) const;
};

void ReadField(const FieldValue& value, BezierCurve::Anchor& anchor);

}  // namespace engine
