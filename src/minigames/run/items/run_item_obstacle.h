#pragma once

#include "engine/tween/tween.h"
#include "minigames/run/items/run_item.h"

namespace Tuvani::Velvetpaw::RunGame {

/// Something to jump over. It hurts an ordinary cat, flies off before a giant or a fast one, and turns into jellies by
/// Pompitto's magic.
class RunItemObstacle : public RunItem {
public:
    void Describe(Fields& fields) override;
    void Release() override;
    /// The cat has run into it.
    void OnCollisionPlayer() override;
    /// It is knocked away.
    void OnHit();
    void Explosion();
    bool IsBig() const { return RunobjectType() == RUNOBJECT_TYPE::OBSTACLE_BIG; }

private:
    void Dress() override;

    Ref<SkeletonAnimation> _skeleton;
    std::vector<Ref<SceneObject>> _jellyPoints;
    bool _hit = false;
    Tween _knock;
};

}  // namespace Tuvani::Velvetpaw::RunGame
