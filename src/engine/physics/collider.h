#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A circle (one point and a radius), a line (two points) or a convex polygon.
struct ConvexPiece {
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape on an object, to be touched, found by queries, overlapped or bumped into. It follows the object's pose and
/// scale at once, and takes part while it is enabled and active. docs/engine/physics.md has examples.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// The upright world rectangle round it, also while it is disabled.
    virtual Rect Bounds() const { return Object()->WorldMatrix() * LocalBounds(); }
    /// The same in its object's space, offset included.
    virtual Rect LocalBounds() const = 0;
    /// Whether a world point is inside. Nothing is inside a collider that is disabled, inactive or of scale 0.
    bool OverlapPoint(Vec2 point) const;
    /// The shape, taken from its object's space through `to`.
    virtual std::vector<ConvexPiece> Pieces(const Affine& to) const = 0;

    Vec2 offset{0, 0};
    bool isTrigger = false;  // a trigger stops nothing
    float friction = 0.4f;
    float bounciness = 0;

    /// Each gives the other collider. Two colliders that overlap, of which at least one is a trigger, both hear of it
    /// after the next fixed step; neither needs a body. Disabling one is an exit; destroying one is not.
    Event<Ref<Collider>> onTriggerEnter;
    Event<Ref<Collider>> onTriggerStay;
    Event<Ref<Collider>> onTriggerExit;
    /// The same for two solid colliders, of which at least one belongs to a dynamic Rigidbody.
    Event<Ref<Collider>> onCollisionEnter;
    Event<Ref<Collider>> onCollisionStay;
    Event<Ref<Collider>> onCollisionExit;

private:
    friend class ContactBook;

    void OnEnable() override;
    void OnDisable() override;
    virtual bool Contains(Vec2 worldPoint) const = 0;

    uint64_t _appearance = 0;  // a new number each time it is enabled; 0 while it is not
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override { return Rect::FromCenter(offset, glm::abs(size)); }
    std::vector<ConvexPiece> Pieces(const Affine& to) const override;

    Vec2 size{1, 1};

private:
    bool Contains(Vec2 worldPoint) const override;
};

/// It stays round: the larger of its object's two scales counts.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Rect Bounds() const override;
    Rect LocalBounds() const override { return Rect::FromCenter(offset, Vec2(2 * radius)); }
    std::vector<ConvexPiece> Pieces(const Affine& to) const override;

    float radius = 0.5f;

private:
    bool Contains(Vec2 worldPoint) const override;
    float RadiusThrough(const Affine& to) const;
};

/// Any outline that does not cross itself.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;
    std::vector<ConvexPiece> Pieces(const Affine& to) const override;

    std::vector<Vec2> points;

private:
    bool Contains(Vec2 worldPoint) const override;
};

/// A thin wall along some points, with no inside. Given a `radius` in their place it is a ring, such as a globe
/// that holds balls.
class EdgeCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;
    std::vector<ConvexPiece> Pieces(const Affine& to) const override;

    std::vector<Vec2> points;
    bool closed = false;
    float radius = 0;

private:
    bool Contains(Vec2) const override { return false; }
};

}  // namespace engine
