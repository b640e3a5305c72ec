#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Points joined by straight lines, to be travelled at an even speed.
class Polyline {
public:
    /// There must be at least one point.
    explicit Polyline(std::vector<Vec2> points);

    /// The point at a fraction of the whole length, clamped to the ends.
    Vec2 PointAt(float fraction) const;

private:
    std::vector<Vec2> _points;
    std::vector<float> _distances;  // from the start to each point
};

}  // namespace engine
