/*
 * Moves the object a damped step towards its target on each update.
 */
#include "hud/followers/d_target_follow.h"

#include "engine/tween/smooth_damp.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(DTargetFollow);

void DTargetFollow::Describe(Fields& fields) {
    fields("target", _target)("speed", _speed)("Stop", Stop)("YOffset", YOffset);
}

void DTargetFollow::Init(Ref<SceneObject> target, float speed) {
    _target = target;
    _speed = speed;
    YOffset = 0;
    Stop = false;
}

void DTargetFollow::Update() {
    if (Stop || !_target) return;
    // _lerp carries the velocity from one frame to the next, so it has to be a member.
    Object()->SetPosition(SmoothDamp(Object()->Position(), _target->Position() + Vec2(0, YOffset), _lerp, _speed));
}

}  // namespace Tuvani::Velvetpaw
