#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SkeletonPlayer;

/// A handle on one part of a skeleton. It is false when there was no such part, when the skeleton has died and when its
/// data has been swapped; using it then throws.
class PartHandle {
public:
    PartHandle() = default;
    PartHandle(Ref<SkeletonPlayer> skeleton, int part);

    explicit operator bool() const;
    const std::string& Name() const;

protected:
    SkeletonPlayer& Skeleton() const;

    Ref<SkeletonPlayer> _skeleton;
    int _part = 0;
    int _dataSerial = 0;
};

/// A part as a joint that moves.
class Bone : public PartHandle {
public:
    using PartHandle::PartHandle;

    /// In the space of the skeleton's scene object, flip included.
    Affine Matrix() const;
    Vec2 WorldPosition() const;
    /// A factor on top of the rest pose and the animations.
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
};

/// A part as a place that shows a picture.
class Slot : public PartHandle {
public:
    using PartHandle::PartHandle;

    Bone GetBone() const;
    Vec2 WorldPosition() const { return GetBone().WorldPosition(); }
    /// What shows now; empty for nothing.
    std::string Attachment() const;
    /// An empty name clears the slot.
    void SetAttachment(std::string_view name) const;
    Color GetColor() const;
    void SetColor(Color color) const;
};

}  // namespace engine
