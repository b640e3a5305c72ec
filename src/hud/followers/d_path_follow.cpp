/*
 * Tweens a fraction from 0 to 1 and places the object at that point of its curve, for as long as
 * it is enabled.
 */
#include "hud/followers/d_path_follow.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(DPathFollow);

void DPathFollow::Describe(Fields& fields) {
    fields("curve", _curve)("ease", _ease)("duration", _duration)("loop", _loop)("loopType", _loopType);
}

void DPathFollow::OnEnable() {
    const auto place = [this](float fraction) { Object()->SetPosition(_curve->GetPointAt(fraction)); };
    _tweener = Tween::Value(this, 0, 1, _duration, place).SetEase(_ease).SetLoops(_loop, _loopType);
}

}  // namespace Tuvani::Velvetpaw
