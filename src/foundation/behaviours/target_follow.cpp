#include "foundation/behaviours/target_follow.h"

#include "engine/tween/smooth_damp.h"
#include "foundation/pool/m_object_pool.h"

namespace Zelva {

REGISTER_COMPONENT(TargetFollow);

void TargetFollow::FollowTarget(Ref<SceneObject> target, Action oncompleted, bool pooling, float speed,
                                float distance) {
    Release();
    Target = target;
    _disposable = Stream::EveryUpdate(this, [=, this] {
        // A target that has gone counts as reached, so that what the flight pays is not lost.
        if (Target) {
            Object()->SetPosition(SmoothDamp(Object()->Position(), Target->Position(), _lerp, speed));
            if (Distance(Object()->Position(), Target->Position()) >= distance) return;
        }
        Release();
        if (pooling) MObjectPool::Recycle(Object());
        oncompleted();
    });
}

}  // namespace Zelva
