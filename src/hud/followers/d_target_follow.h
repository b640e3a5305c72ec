#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Trails a target with a damped motion, until it is told to stop.
class DTargetFollow : public Component {
public:
    void Describe(Fields& fields) override;

    /// `speed` is the smoothing time in seconds.
    void Init(Ref<SceneObject> target, float speed);

    bool Stop = false;
    float YOffset = 0;  ///< it aims this far above the target

private:
    void Update() override;

    Ref<SceneObject> _target;
    float _speed = 0;
    Vec2 _lerp{0, 0};
};

}  // namespace Tuvani::Velvetpaw
