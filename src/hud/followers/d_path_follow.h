#pragma once

#include "engine/tween/bezier_curve.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Carries a decoration along a curve, from its start each time that it is enabled.
class DPathFollow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _tweener.Kill(); }

    Ref<BezierCurve> _curve;
    Ease _ease = Ease::Linear;
    float _duration = 1;
    int _loop = -1;
    LoopType _loopType = LoopType::Incremental;  ///< which leaves it at the curve's end after the first run
    Tween _tweener;
};

}  // namespace Tuvani::Velvetpaw
