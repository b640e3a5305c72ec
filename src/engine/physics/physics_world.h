#pragma once

#include <vector>

#include "engine/physics/contact_book.h"
#include "engine/physics/rigid_world.h"

namespace engine {

/// All colliders and bodies that take part, and their fixed step. Internal to the engine.
class PhysicsWorld {
public:
    static PhysicsWorld& Get() { return PerRun<PhysicsWorld>(); }

    void Step();

    std::vector<Ref<Collider>> colliders;  // in the order in which they were enabled
    uint64_t appearances = 0;
    RigidWorld bodies;

private:
    void FindTriggerContacts();

    ContactBook _triggers{&Collider::onTriggerEnter, &Collider::onTriggerStay, &Collider::onTriggerExit};
    ContactBook _collisions{&Collider::onCollisionEnter, &Collider::onCollisionStay, &Collider::onCollisionExit};
};

}  // namespace engine
