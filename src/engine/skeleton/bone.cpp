/*
 * Lets code read and change single parts of a skeleton through small handles, which hold a
 * reference, a part index and the serial of the data they were made for. Access goes through
 * Skeleton(), which throws once that serial no longer matches. Place and picture are read from the
 * current pose, while scale and colour are the values that code has set.
 */
#include "engine/skeleton/bone.h"

#include "engine/skeleton/skeleton_player.h"
#include "engine/skeleton/skeleton_state.h"

namespace engine {

// The skeleton must be there, as its serial is read at once.
PartHandle::PartHandle(Ref<SkeletonPlayer> skeleton, int part)
    : _skeleton(skeleton), _part(part), _dataSerial(skeleton->_state->dataSerial) {}

PartHandle::operator bool() const { return _skeleton && _skeleton->_state->dataSerial == _dataSerial; }

SkeletonPlayer& PartHandle::Skeleton() const {
    if (!*this) throw std::logic_error("a bone or slot that is not there was used");
    return *_skeleton;
}

const std::string& PartHandle::Name() const { return Skeleton().Data()->parts[_part].name; }

Affine Bone::Matrix() const {
    const SkeletonPlayer& skeleton = Skeleton();
    return skeleton.ToObject() * skeleton._state->CurrentPose().BoneMatrix(_part);
}

Vec2 Bone::WorldPosition() const { return Skeleton().Host().Object()->ToWorld(Matrix().origin); }

Vec2 Bone::Scale() const { return Skeleton()._state->setup[_part].scale; }

void Bone::SetScale(Vec2 scale) const { Skeleton()._state->Change(_part).scale = scale; }

// A dead slot gives an empty bone, so the throw comes only when that bone is used.
Bone Slot::GetBone() const { return *this ? Bone(_skeleton, _part) : Bone(); }

std::string Slot::Attachment() const {
    SkeletonState& state = *Skeleton()._state;
    const int attachment = state.CurrentPose().AttachmentOf(_part);
    return attachment == SkeletonData::NONE ? "" : state.data->attachments[attachment].name;
}

void Slot::SetAttachment(std::string_view name) const { Skeleton().SetAttachment(Name(), name); }

Color Slot::GetColor() const { return Skeleton()._state->setup[_part].color; }

void Slot::SetColor(Color color) const { Skeleton()._state->Change(_part).color = color; }

}  // namespace engine
