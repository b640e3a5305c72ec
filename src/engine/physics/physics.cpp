/*
 * Answers point, circle and ray queries from the collider list of PhysicsWorld, reading each shape
 * where its object stands now. The overlap queries share NearestFirst, which filters by layer,
 * tests and sorts. Raycast first asks OverlapPoint about its origin, and only then casts against
 * the shapes one by one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/convex_shape.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

/// Longer than any scene, and short enough to be cast precisely.
constexpr float LONGEST_RAY = 1000;

auto OnLayers(LayerMask layers) {
    return PhysicsWorld::Get().colliders | std::views::filter([layers](Ref<Collider> collider) {
               return layers.Contains(collider->Object()->GetLayer());
           });
}

std::vector<Ref<Collider>> NearestFirst(Vec2 point, LayerMask layers, auto isWanted) {
    std::vector<Ref<Collider>> found;
    std::ranges::copy_if(OnLayers(layers), std::back_inserter(found), isWanted);
    // Being stable, the sort keeps colliders at equal distances in the order of the world's list.
    std::ranges::stable_sort(found, {}, [point](Ref<Collider> hit) { return Distance(hit->Bounds().Center(), point); });
    return found;
}

std::vector<ConvexPiece> WorldPieces(Ref<Collider> collider) {
    return collider->Pieces(collider->Object()->WorldMatrix());
}

}  // namespace

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers) {
    return NearestFirst(point, layers, [point](Ref<Collider> collider) { return collider->OverlapPoint(point); });
}

Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers) {
    const auto found = OverlapPointAll(point, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider>> OverlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    // A circle is a piece with one point and a radius.
    const ConvexPiece circle[] = {{{center}, radius}};
    return NearestFirst(center, layers, [&](Ref<Collider> collider) {
        return collider->OverlapPoint(center) || ConvexShape::Overlap(circle, WorldPieces(collider));
    });
}

RayHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    if (const Ref<Collider> around = OverlapPoint(origin, layers)) return {around, origin, 0};
    // The default distance is infinite, and infinity times a zero component would be NaN. Capped,
    // the direction (0, 2) gives the ray (0, 1000).
    const Vec2 ray = Normalized(direction) * std::min(distance, LONGEST_RAY);
    if (ray == Vec2{}) return {};

    RayHit first;
    for (const Ref<Collider> collider : OnLayers(layers)) {
        const auto fraction = ConvexShape::Cast(WorldPieces(collider), origin, origin + ray);
        if (!fraction) continue;
        // The fraction is a share of the ray: 0.25 of a ray 10 long is a hit at distance 2.5.
        const RayHit hit{collider, origin + ray * *fraction, Length(ray) * *fraction};
        if (!first || hit.distance < first.distance) first = hit;
    }
    return first;
}

}  // namespace engine::Physics
