/*
 * Gives each collider its bounds, its point test and its convex pieces, and enrols it in the
 * physics world while it is enabled. The fields hold a shape in its object's space, and Pieces
 * carries it through whatever matrix the caller gives. Point tests go the other way and bring the
 * world point to the shape, except for the circle, which is measured in the world.
 */
#include "engine/physics/collider.h"

#include "engine/core/outline.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr int RING_CORNERS = 32;

std::optional<Vec2> ToLocal(const Collider& collider, Vec2 worldPoint) {
    // Such a matrix flattens everything and has no inverse, so there is no local point and the
    // callers answer false.
    if (collider.Object()->WorldMatrix().Determinant() == 0) return std::nullopt;
    return collider.Object()->ToLocal(worldPoint);
}

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(EdgeCollider);

void Collider::Describe(Fields& fields) {
    fields("offset", offset)("isTrigger", isTrigger)("friction", friction)("bounciness", bounciness);
}

bool Collider::OverlapPoint(Vec2 point) const { return IsActiveAndEnabled() && Contains(point); }

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // The numbers rise in the order of enabling, and ContactBook sorts by them. A collider that
    // returns gets a new one, so pairs remembered under its old number no longer match it.
    _appearance = ++world.appearances;
    world.colliders.push_back(this);
}

void Collider::OnDisable() {
    _appearance = 0;
    std::erase(PhysicsWorld::Get().colliders, Ref(this));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

std::vector<ConvexPiece> BoxCollider::Pieces(const Affine& to) const {
    return {{Outline::Transformed(Outline::OfRect(LocalBounds()), {}, to)}};
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const auto point = ToLocal(*this, worldPoint);
    return point && LocalBounds().Contains(*point);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

// The lengths of the two columns are the scales, however the object is turned: radius 0.5 at a
// scale of 2 by 3 gives 1.5.
float CircleCollider::RadiusThrough(const Affine& to) const { return radius * std::max(Length(to.x), Length(to.y)); }

Rect CircleCollider::Bounds() const {
    const Affine& toWorld = Object()->WorldMatrix();
    return Rect::FromCenter(toWorld * offset, Vec2(2 * RadiusThrough(toWorld)));
}

std::vector<ConvexPiece> CircleCollider::Pieces(const Affine& to) const { return {{{to * offset}, RadiusThrough(to)}}; }

bool CircleCollider::Contains(Vec2 worldPoint) const {
    const Affine& toWorld = Object()->WorldMatrix();
    const float worldRadius = RadiusThrough(toWorld);
    // At scale 0 the distance from the centre to itself would still pass as 0 <= 0, hence the
    // first check.
    return worldRadius > 0 && Distance(toWorld * offset, worldPoint) <= worldRadius;
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points);
}

Rect PolygonCollider::LocalBounds() const { return Shifted(Outline::Bounds(points), offset); }

std::vector<ConvexPiece> PolygonCollider::Pieces(const Affine& to) const {
    std::vector<ConvexPiece> pieces;
    // The outline may be concave but a piece may not, so it is cut into triangles.
    for (const auto& [a, b, c] : Outline::Triangulate(points))
        pieces.push_back({Outline::Transformed({a, b, c}, offset, to)});
    return pieces;
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
    const auto point = ToLocal(*this, worldPoint);
    return point && Outline::Contains(points, *point - offset);
}

void EdgeCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points)("closed", closed)("radius", radius);
}

Rect EdgeCollider::LocalBounds() const {
    return radius > 0 ? Rect::FromCenter(offset, Vec2(2 * radius)) : Shifted(Outline::Bounds(points), offset);
}

std::vector<ConvexPiece> EdgeCollider::Pieces(const Affine& to) const {
    const bool isRing = radius > 0;
    // A radius above 0 wins over `points`. The ring's corners go through the matrix one by one, so
    // unlike a CircleCollider it turns into an ellipse under uneven scales.
    const auto corners =
        Outline::Transformed(isRing ? Outline::OfEllipse(Vec2(radius), RING_CORNERS) : points, offset, to);
    std::vector<ConvexPiece> pieces;
    for (size_t i = 1; i < corners.size(); ++i) pieces.push_back({{corners[i - 1], corners[i]}});
    // Four closed points give four lines, and three when open. Two points are left out, as the
    // closing line would only repeat the first.
    if ((closed || isRing) && corners.size() > 2) pieces.push_back({{corners.back(), corners.front()}});
    return pieces;
}

}  // namespace engine
