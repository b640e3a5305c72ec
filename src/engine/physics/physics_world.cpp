#include "engine/physics/physics_world.h"

#include "engine/core/frame.h"
#include "engine/physics/convex_shape.h"

namespace engine {
namespace {

const FrameHook stepHook{Phase::Physics, [] { PhysicsWorld::Get().Step(); }};
const FrameHook showHook{Phase::AfterPhysics, [] { PhysicsWorld::Get().bodies.ShowBetweenSteps(); }};

/// A collider as it stands in one step. Its exact shape is worked out only if another comes near.
struct Placed {
    Rect bounds;
    Collider* collider;
    bool listens;
    std::vector<ConvexPiece> pieces;

    std::span<const ConvexPiece> Pieces() {
        if (pieces.empty()) pieces = collider->Pieces(collider->Object()->WorldMatrix());
        return pieces;
    }
};

}  // namespace

void PhysicsWorld::Step() {
    bodies.Step(colliders, _collisions);
    FindTriggerContacts();
    _collisions.Deliver();
    _triggers.Deliver();
}

// Only pairs that somebody listens to are looked for, so the many colliders that merely wait for a finger are cheap.
void PhysicsWorld::FindTriggerContacts() {
    const auto listens = [this](Ref<Collider> collider) { return _triggers.IsHeardBy(*collider); };
    if (std::ranges::none_of(colliders, listens)) return;

    std::vector<Placed> all;
    all.reserve(colliders.size());
    for (const Ref<Collider> collider : colliders)
        all.push_back({collider->Bounds(), collider.Get(), listens(collider)});

    for (Placed& one : all) {
        if (!one.listens) continue;
        const Owner whole = bodies.WholeOf(*one.collider);
        for (Placed& other : all) {
            const bool isSeenFromOther = other.listens && &other <= &one;
            if (!one.bounds.Overlaps(other.bounds) || isSeenFromOther) continue;
            if (!one.collider->isTrigger && !other.collider->isTrigger) continue;
            if (whole == bodies.WholeOf(*other.collider)) continue;
            if (ConvexShape::Overlap(one.Pieces(), other.Pieces())) _triggers.Note(*one.collider, *other.collider);
        }
    }
}

}  // namespace engine
