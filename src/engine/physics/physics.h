#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

/// Searches among the enabled colliders, triggers too, as they stand at this moment.
namespace engine::Physics {

constexpr float GRAVITY = -9.81f;

/// The colliders that hold a world point; the one whose centre is nearest comes first.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers = {});
/// The first of those, or an empty Ref.
Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = {});
/// The colliders that touch a circle, in the same order.
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers = {});

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0, 0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The first collider along a ray. One that holds the origin is hit at distance 0, also when there is no direction.
RayHit Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
               LayerMask layers = {});

}  // namespace engine::Physics
