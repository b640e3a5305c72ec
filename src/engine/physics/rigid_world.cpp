/*
 * Mirrors the scene into a Box2D world for each fixed step, lets Box2D move the bodies and writes
 * the result back to their objects. The order in Step matters: outside edits are adopted and
 * blended poses undone, then bodies are prepared, nearby solids copied, velocities and forces
 * handed over, and at last the outcome is read. Between steps, ShowBetweenSteps blends the last
 * two poses for display only. The shown pose of a body is what tells an outside edit from a pose
 * written here.
 */
#include "engine/physics/rigid_world.h"

#include <box2d/box2d.h>

#include "engine/physics/contact_book.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Box2D takes a mass of 0 or less to mean 1, so a body without mass gets this instead.
constexpr float SMALLEST_MASS = 1e-4f;
/// A body waits while it is scaled down below this, as when it pops up: so small a thing would fall through walls.
constexpr float SMALLEST_SCALE = 0.05f;
/// How far a body may be pushed in one step, on top of its own velocity.
constexpr float REACH = 0.5f;
constexpr float SHAPE_TOLERANCE = 1e-3f;

glm::vec3 LocalPose(const SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }

bool IsSameShape(const ConvexPiece& one, const ConvexPiece& other) {
    // Points are compared in order. The tolerance absorbs the rounding of the change into the
    // host's space, which would otherwise rebuild fixtures in step after step.
    return std::abs(one.radius - other.radius) < SHAPE_TOLERANCE &&
           std::ranges::equal(
               one.points, other.points, [](Vec2 a, Vec2 b) { return Distance(a, b) < SHAPE_TOLERANCE; });
}

bool CanMove(const Rigidbody& body) {
    const bool hasMotion = body.bodyType == BodyType::Dynamic || body.velocity != Vec2{} || body.angularVelocity != 0;
    // The determinant is the scale of the area, negative when mirrored. A uniform scale of 0.04
    // gives 0.0016, below the limit of 0.0025, so that body waits.
    return hasMotion && std::abs(body.Object()->WorldMatrix().Determinant()) > SMALLEST_SCALE * SMALLEST_SCALE;
}

/// The shapes give the centre and the spread of the mass, but not its amount.
void SetMass(b2Body& body, float mass) {
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows in proportion to mass: shapes of mass 4 and inertia 2 get inertia 3 for a
    // wanted mass of 6. Without shapes there is no mass to divide by.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

/// Tells Box2D which solids stop each other, and notes those that do.
class RigidWorld::Rules : public b2ContactFilter, public b2ContactListener {
public:
    // Set by Step just before the world runs, as PreSolve notes into it.
    ContactBook* collisions = nullptr;

private:
    static const Solid& SolidOf(b2Fixture* fixture) {
        // CopySolid stores this pointer. It stays valid while other solids come and go, because a
        // std::map does not move its entries.
        return *reinterpret_cast<Solid*>(fixture->GetUserData().pointer);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Solid& one = SolidOf(a);
        const Solid& other = SolidOf(b);
        // Both sides have to accept the other's layer; one refusal is enough to let them pass
        // through each other.
        return one.collidesWith.Contains(other.collider->Object()->GetLayer()) &&
               other.collidesWith.Contains(one.collider->Object()->GetLayer());
    }

    // Box2D calls this for touching fixtures, not colliders, so a collider with several pieces can
    // note the same pair more than once in a step.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        collisions->Note(*SolidOf(contact->GetFixtureA()).collider, *SolidOf(contact->GetFixtureB()).collider);
    }
};

RigidWorld::RigidWorld()
    : _rules(std::make_unique<Rules>()), _world(std::make_unique<b2World>(b2Vec2(0, Physics::GRAVITY))) {
    // The world keeps plain pointers to the rules. They outlive it because _rules is declared
    // before _world.
    _world->SetContactFilter(_rules.get());
    _world->SetContactListener(_rules.get());
    _world->SetAllowSleeping(false);  // a sleeper would not notice its floor being moved away
    const b2BodyDef ground;
    // A default definition gives a static body at the origin, so the ground's space is world
    // space.
    _ground = _world->CreateBody(&ground);
}

// Defined here because the header only declares Rules and b2World, and unique_ptr needs the full
// types to delete them.
RigidWorld::~RigidWorld() = default;

void RigidWorld::Add(Ref<Rigidbody> body) {
    const Pose pose = LocalPose(*body->Object());
    // Three equal poses mean that there is nothing to blend and no edit to adopt yet.
    _bodies.push_back({body, body->Object(), pose, pose, pose});
}

void RigidWorld::Remove(Ref<Rigidbody> body) {
    const auto found = std::ranges::find(_bodies, body, &Body::settings);
    if (found == _bodies.end()) return;
    // Comes before the erase, which would lose the only pointer to the Box2D body.
    StopSimulating(*found);
    _bodies.erase(found);
}

// Climbs from the collider's object towards the root, so the nearest body above wins. The pointer
// is good only until _bodies changes.
const RigidWorld::Body* RigidWorld::BodyOf(const Collider& collider) const {
    if (_bodies.empty()) return nullptr;
    for (Ref<SceneObject> object = collider.Object(); object; object = object->Parent()) {
        const auto found = std::ranges::find(_bodies, object, &Body::object);
        if (found != _bodies.end()) return &*found;
    }
    return nullptr;
}

Ref<SceneObject> RigidWorld::WholeOf(const Collider& collider) const {
    const Body* body = BodyOf(collider);
    return body ? body->object : collider.Object();
}

void RigidWorld::Step(std::span<const Ref<Collider>> colliders, ContactBook& collisions) {
    for (Body& body : _bodies) {
        body.AdoptEdits();
        // The object may still show a blend. With previous 1, current 2 and 1.4 on show, it
        // returns to 2 before the step. Edits are adopted first, or this would overwrite them.
        body.Show(body.previous = body.current);
    }
    // A loop of its own, because a body's world position may depend on a parent body that has to
    // be back in place first.
    for (Body& body : _bodies) Prepare(body);
    CopySolids(colliders);
    // Comes after the solids, since creating a fixture makes Box2D work out the mass anew.
    for (Body& body : _bodies) Launch(body);

    _rules->collisions = &collisions;
    _world->Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Body& body : _bodies) Land(body);
}

void RigidWorld::ShowBetweenSteps() {
    for (Body& body : _bodies) {
        body.AdoptEdits();
        body.Show(Lerp(body.previous, body.current, Time::FixedStepFraction()));
    }
}

// Each number by itself, so that a tween of x does not hold up a fall.
void RigidWorld::Body::AdoptEdits() {
    const Pose actual = LocalPose(*object);
    for (int i = 0; i < Pose::length(); ++i) {
        // If x was shown as 3 and is now 5, all three poses take 5, so the jump is not blended,
        // while y goes on as before.
        if (actual[i] != shown[i]) previous[i] = current[i] = shown[i] = actual[i];
    }
}

void RigidWorld::Body::Show(Pose pose) {
    if (pose == shown) return;
    shown = pose;
    object->SetLocalPosition({pose.x, pose.y});
    object->SetLocalRotation(pose.z);
}

void RigidWorld::Prepare(Body& body) {
    const b2BodyType type = body.settings->bodyType == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    // A new type means a new Box2D body. The old one's solids go with it, and CopySolids makes
    // them again.
    if (body.simulated && body.simulated->GetType() != type) StopSimulating(body);
    if (!CanMove(*body.settings)) return StopSimulating(body);

    if (!body.simulated) {
        b2BodyDef definition;
        definition.type = type;
        body.simulated = _world->CreateBody(&definition);
    }
    const Vec2 position = body.object->Position();
    body.simulated->SetTransform({position.x, position.y}, Radians(body.object->Rotation()));
}

void RigidWorld::StopSimulating(Body& body) {
    if (!body.simulated) return;
    _world->DestroyBody(body.simulated);
    // Destroying the body has already destroyed its fixtures. Entries left behind would later have
    // them destroyed a second time.
    std::erase_if(_solids, [&](const auto& entry) { return entry.second.host == body.simulated; });
    body.simulated = nullptr;
}

void RigidWorld::CopySolids(std::span<const Ref<Collider>> colliders) {
    std::vector<Rect> reaches;
    for (const Body& body : _bodies) {
        if (!body.simulated || body.settings->bodyType != BodyType::Dynamic) continue;
        // At a speed of 10 and a step of 0.02, the bounds grow by 0.2 + 0.5 = 0.7 on both sides,
        // whichever way the body flies.
        const Vec2 reach = glm::abs(body.settings->velocity) * Time::FIXED_STEP + REACH;
        for (const Ref<Collider> part : body.object->GetComponentsInChildren<Collider>()) {
            const Rect bounds = part->Bounds();
            if (!part->isTrigger) reaches.push_back({bounds.min - reach, bounds.max + reach});
        }
    }

    // Whatever CopySolid does not mark again below has left the reach of all dynamic bodies, and
    // its fixtures are removed.
    for (auto& [collider, solid] : _solids) solid.isNeeded = false;
    for (const Ref<Collider> collider : colliders) {
        if (reaches.empty() || collider->isTrigger) continue;
        const Rect bounds = collider->Bounds();
        const bool isInReach = std::ranges::any_of(reaches, [&](const Rect& reach) { return reach.Overlaps(bounds); });
        if (isInReach) CopySolid(collider, BodyOf(*collider));
    }

    std::erase_if(_solids, [](const auto& entry) {
        const Solid& solid = entry.second;
        if (solid.isNeeded) return false;
        for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
        return true;
    });
}

void RigidWorld::CopySolid(Ref<Collider> collider, const Body* body) {
    const bool moves = body && body->simulated;
    b2Body* const host = moves ? body->simulated : _ground;
    // Only position and rotation, because a Box2D body has no scale; the scale stays in the
    // pieces.
    const Affine toHost = moves ? Affine::Of(body->object->Position(), body->object->Rotation()).Inverse() : Affine{};
    std::vector<ConvexPiece> pieces = collider->Pieces(toHost * collider->Object()->WorldMatrix());
    // A body that is not simulated has its solids on the ground, but its own layers still count.
    const LayerMask collidesWith = body ? body->settings->collidesWith : LayerMask{};

    Solid& solid = _solids[collider];
    solid.isNeeded = true;
    // An unchanged copy keeps its fixtures, and with them the contacts that Box2D carries from
    // step to step. A new entry has no host and so never matches.
    const bool isSame = solid.host == host && solid.collidesWith.bits == collidesWith.bits &&
                        std::ranges::equal(solid.pieces, pieces, IsSameShape);
    if (isSame) return;

    // Uses the old host, which the next line replaces.
    for (b2Fixture* fixture : solid.fixtures) solid.host->DestroyFixture(fixture);
    solid = {collider, collidesWith, host, std::move(pieces), {}, true};
    b2FixtureDef definition;
    // Any equal density will do, as SetMass later scales the total.
    definition.density = 1;
    definition.friction = collider->friction;
    definition.restitution = collider->bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&solid);
    for (const ConvexPiece& piece : solid.pieces) {
        ConvexShape::With(piece, [&](const b2Shape& shape) {
            definition.shape = &shape;
            // CreateFixture clones the shape, so it need not outlive this call.
            solid.fixtures.push_back(host->CreateFixture(&definition));
        });
    }
}

void RigidWorld::Launch(Body& body) {
    Rigidbody& settings = *body.settings;
    // Taken even when the body waits, or forces would pile up and strike all at once when it
    // starts to move.
    const Vec2 force = std::exchange(settings._force, {});
    if (!body.simulated) return;

    b2Body& simulated = *body.simulated;
    // Must precede SetMass: a change of this flag makes Box2D reset the mass to that of the
    // shapes.
    simulated.SetFixedRotation(settings.freezeRotation);
    SetMass(simulated, std::max(settings.mass, SMALLEST_MASS));
    simulated.SetGravityScale(settings.gravityScale);
    simulated.SetLinearDamping(settings.drag);
    simulated.SetAngularDamping(settings.angularDrag);
    simulated.SetLinearVelocity({settings.velocity.x, settings.velocity.y});
    simulated.SetAngularVelocity(settings.freezeRotation ? 0 : Radians(settings.angularVelocity));
    simulated.ApplyForceToCenter({force.x, force.y}, true);
}

void RigidWorld::Land(Body& body) {
    if (!body.simulated) return;
    const b2Body& simulated = *body.simulated;
    Rigidbody& settings = *body.settings;
    SceneObject& object = *body.object;

    settings.velocity = {settings.freezeX ? 0 : simulated.GetLinearVelocity().x, simulated.GetLinearVelocity().y};
    settings.angularVelocity = Degrees(simulated.GetAngularVelocity());
    const Vec2 position{simulated.GetPosition().x, simulated.GetPosition().y};
    // What has not moved is not written, or rounding would make it creep.
    if (position != object.Position()) object.SetPosition(position);
    // The world position has just been written, so the local x is put back to where the step
    // began.
    if (settings.freezeX) object.SetLocalX(body.previous.x);
    // Compared in radians through the same conversion as in Prepare, so a body that has not turned
    // matches exactly.
    if (simulated.GetAngle() != Radians(object.Rotation())) object.SetRotation(Degrees(simulated.GetAngle()));
    // Read back from the object, so that rounding on the way to local space does not look like an
    // outside edit.
    body.current = body.shown = LocalPose(object);
}

}  // namespace engine
