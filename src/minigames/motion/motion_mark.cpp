/*
 * Shows one shape as a skeleton animation that switches between an idle and a lit look, and
 * returns itself to the pool.
 */
#include "minigames/motion/motion_mark.h"

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/pool/object_pool_extensions.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int WAITING_ORDER = 100;
constexpr int ACTIVE_ORDER = 101;

}  // namespace

REGISTER_COMPONENT(MotionMark);

void MotionMark::Describe(Fields& fields) { fields("skeleton", _skeleton); }

void MotionMark::Init(MOTION_STATUS shapeType) {
    _motionStatus = shapeType;
    // The enum's number is part of the asset name: WIDTH is 1 and loads motion_mark_01.
    _skeleton->SetData(fmt::format("Spine/MotionGame/motion_mark_0{}_SkeletonData", static_cast<int>(shapeType)));
}

void MotionMark::OnActive(bool active) {
    _skeleton->SetAnimation(0, active ? "light" : "idle", true);
    _skeleton->sortingOrder = active ? ACTIVE_ORDER : WAITING_ORDER;
}

void MotionMark::Release() {
    // A mark already back in the pool is left alone.
    if (MObjectPool::IsSpawned(this)) Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
