#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Flies its object to a target that may move: a coin to the coin counter.
class TargetFollow : public Component {
public:
    /// `speed` is the smoothing time. On coming within `distance`, the object goes back to the pool if `pooling`, and
    /// then `oncompleted` runs.
    void FollowTarget(Ref<SceneObject> target, Action oncompleted, bool pooling, float speed = 0.15f,
                      float distance = 0.15f);
    void Release() { _disposable.Dispose(); }

    Ref<SceneObject> Target;

private:
    void OnEnable() override { Release(); }
    void OnDisable() override { Release(); }

    Vec2 _lerp;
    Subscription _disposable;
};

}  // namespace Zelva
