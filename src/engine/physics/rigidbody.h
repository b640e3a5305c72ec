#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A dynamic body falls, bounces and takes forces; a kinematic one only keeps its velocity.
BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic)

/// Lets the physics move its object, with the colliders on it and below it. Code may still place the object, and a
/// moving parent carries it along. All settings may change at any time, and count from the next fixed step.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;

    /// Waits for the next fixed step and lasts through it: the velocity changes by force * 0.02 / mass.
    void AddForce(Vec2 force) { _force += force; }

    BodyType bodyType = BodyType::Dynamic;
    Vec2 velocity{0, 0};
    float angularVelocity = 0;  // degrees a second
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    bool freezeX = false;
    LayerMask collidesWith;  // the layers whose solid colliders stop it; triggers pay no heed to this

private:
    friend class RigidWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 _force{0, 0};
};

}  // namespace engine
