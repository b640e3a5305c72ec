/*
 * Moves an object along with a named bone, when it is enabled and again in LateUpdate. Setting the
 * fields finds a skeleton and reports a wrong bone name; Follow looks the bone up anew each time
 * and does nothing while there is none.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/skeleton/skeleton_data.h"

namespace engine {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("bone", _bone)("offset", offset);
    fields("followRotation", followRotation)("followScale", followScale);
}

void BoneFollower::OnFieldsSet() {
    if (_bone.empty()) return;
    if (!_skeleton && Object()->Parent()) _skeleton = Object()->Parent()->GetComponentInParent<SkeletonPlayer>();
    if (!_skeleton) return Log::Error("the follower of the bone \"{}\" has no skeleton", _bone);
    // The skeleton may not have loaded its data yet.
    const auto data = SkeletonData::Find(_skeleton->DataName());
    if (data && data->FindPart(_bone) == SkeletonData::NONE) {
        Log::Error("the skeleton \"{}\" has no bone \"{}\"", data->name, _bone);
    }
}

void BoneFollower::Follow() {
    const Bone bone = _skeleton ? _skeleton->FindBone(_bone) : Bone();
    if (!bone) return;

    const Ref<SceneObject> holder = _skeleton->Host().Object();
    const Ref<SceneObject> parent = Object()->Parent();
    // Bone matrices are in the holder's space. A child of the holder can use them as they are;
    // otherwise they go up to the world and down into the parent.
    Affine local = bone.Matrix();
    if (parent != holder) {
        local = holder->WorldMatrix() * local;
        if (parent) local = parent->WorldMatrix().Inverse() * local;
    }

    Object()->SetLocalPosition(local * offset);
    // The bone's up direction keeps a rider upright on a mirrored skeleton.
    if (followRotation && local.y != Vec2{}) Object()->SetLocalRotation(Degrees(std::atan2(-local.y.x, local.y.y)));
    // With a unit of 0.01, an axis 0.02 long gives a scale of 2. Lengths are never negative, so a
    // flip is not passed on.
    if (followScale) Object()->SetLocalScale(Vec2(Length(local.x), Length(local.y)) / _skeleton->Unit());
}

}  // namespace engine
