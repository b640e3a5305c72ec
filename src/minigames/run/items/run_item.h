#pragma once

#include "minigames/frame/game_item_object.h"
#include "minigames/run/run_object_type.h"

namespace engine {
class Collider;
class Rigidbody;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw::RunGame {

/// A pooled thing on the course. By itself it is a jelly or a coin.
class RunItem : public GameItemObject {
public:
    static float XOf(Ref<RunItem> item) { return item->Object()->Position().x; }

    void Describe(Fields& fields) override;

    /// `typeIndex` is a big jelly's colour, a small obstacle's look or an item's power-up.
    void Init(RUNOBJECT_TYPE type, int typeIndex);
    void Release() override;
    void OnCollisionPlayer() override;
    RUNOBJECT_TYPE RunobjectType() const { return _type; }

    /// Lets it fall and bounce, or holds it in place again.
    void SetActiveRigid(bool active);
    void SetForce(Vec2 dir, float power);
    /// The magnet's pull, until it is released.
    void FollowTarget(Ref<SceneObject> target);

protected:
    /// Takes the look of its kind, index and theme.
    virtual void Dress();

    Ref<Sprite> _spriteRenderer;
    Ref<Collider> _collider2D;
    int _typeIndex = 0;

private:
    Ref<Rigidbody> _rigidbody2D;
    RUNOBJECT_TYPE _type{};
    Subscription _flight;
};

/// A box that bursts into jellies.
class RunItemBox : public RunItem {
public:
    void OnCollisionPlayer() override;
};

/// A ledge that the cat jumps up through and lands on.
class RunItemPlatform : public RunItem {
    void Dress() override;
};

/// A power-up in its bubble.
class RunItemItem : public RunItem {
public:
    void Describe(Fields& fields) override;
    void OnCollisionPlayer() override;

private:
    void Dress() override;

    Ref<SkeletonAnimation> _skeleton;
};

}  // namespace Tuvani::Velvetpaw::RunGame
