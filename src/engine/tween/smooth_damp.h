#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/time/clock.h"

namespace engine {

/// One step of a critically damped approach to `target`, which takes about `smoothTime` seconds and never passes it.
/// The caller keeps `velocity` from step to step. T is float or Vec2.
template <class T>
T SmoothDamp(T current, std::type_identity_t<T> target, T& velocity, float smoothTime, float delta = Time::Delta()) {
    constexpr float SHORTEST_TIME = 1e-4f;
    if (delta <= 0) return current;

    // The spring's exact solution, so that no step is too long for it.
    const float stiffness = 2 / std::max(smoothTime, SHORTEST_TIME);
    const float decay = std::exp(-stiffness * delta);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * delta;
    const T newOffset = (offset + drift) * decay;
    if (glm::dot(offset, newOffset) < 0) {
        velocity = T{};
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return target + newOffset;
}

}  // namespace engine
