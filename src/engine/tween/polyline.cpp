/*
 * Stores the running length at each point, so that a fraction of the whole length finds its
 * segment by binary search.
 */
#include "engine/tween/polyline.h"

namespace engine {

Polyline::Polyline(std::vector<Vec2> points) : _points(std::move(points)), _distances{0} {
    if (_points.empty()) throw std::invalid_argument("A path needs at least one point");
    for (size_t i = 1; i < _points.size(); ++i) {
        _distances.push_back(_distances.back() + Distance(_points[i - 1], _points[i]));
    }
}

Vec2 Polyline::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * _distances.back();
    // The first point strictly beyond the distance. Points that coincide are stepped over, so the
    // division below never gets a zero.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return _points.back();
    const float along = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], along);
}

}  // namespace engine
