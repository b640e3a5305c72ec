/*
 * Enters the component among the bodies of PhysicsWorld while it is enabled, and names its
 * settings.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody);

// The velocities are not listed: they are the state of a motion, which OnDisable clears.
void Rigidbody::Describe(Fields& fields) {
    fields("bodyType", bodyType)("mass", mass)("gravityScale", gravityScale)("drag", drag)("angularDrag", angularDrag);
    fields("freezeRotation", freezeRotation)("freezeX", freezeX)("collidesWith", collidesWith);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().bodies.Add(this); }

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().bodies.Remove(this);
    // A pooled object comes back at rest.
    velocity = _force = {};
    angularVelocity = 0;
}

}  // namespace engine
