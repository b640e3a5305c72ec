#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class ContactBook;

/// Moves the rigid bodies with Box2D. The scene holds the truth: before each step, the bodies that move and the solid
/// colliders near them are copied into Box2D, and nothing else is ever there. Internal to the engine.
class RigidWorld {
public:
    RigidWorld();
    ~RigidWorld();

    void Add(Ref<Rigidbody> body);
    void Remove(Ref<Rigidbody> body);
    /// The object of the collider's body, or else its own. The parts of one whole never touch each other.
    Ref<SceneObject> WholeOf(const Collider& collider) const;

    void Step(std::span<const Ref<Collider>> colliders, ContactBook& collisions);
    /// Steps and frames do not keep time, so a frame shows each body between its last two steps.
    void ShowBetweenSteps();

private:
    /// Local x, y and rotation. Being local is what lets a parent carry the body.
    using Pose = glm::vec3;

    struct Body {
        Ref<Rigidbody> settings;
        Ref<SceneObject> object;
        Pose previous;
        Pose current;
        Pose shown;
        b2Body* simulated = nullptr;  // only while it can move

        void AdoptEdits();
        void Show(Pose pose);
    };

    /// A collider's copy in Box2D.
    struct Solid {
        Ref<Collider> collider;
        LayerMask collidesWith;
        b2Body* host = nullptr;
        std::vector<ConvexPiece> pieces;  // in the host's space
        std::vector<b2Fixture*> fixtures;
        bool isNeeded = false;
    };

    class Rules;

    const Body* BodyOf(const Collider& collider) const;
    void Prepare(Body& body);
    void StopSimulating(Body& body);
    void CopySolids(std::span<const Ref<Collider>> colliders);
    void CopySolid(Ref<Collider> collider, const Body* body);
    static void Launch(Body& body);
    static void Land(Body& body);

    std::unique_ptr<Rules> _rules;
    std::unique_ptr<b2World> _world;
    b2Body* _ground;  // holds the solids that do not move by themselves
    std::vector<Body> _bodies;
    std::map<Ref<Collider>, Solid> _solids;
};

}  // namespace engine
