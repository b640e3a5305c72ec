#pragma once

#include "engine/skeleton/skeleton_player.h"

namespace engine {

/// Keeps its object on a bone, such as the seat of a swing. Whatever is parented below it rides along.
class BoneFollower : public Component {
public:
    void Describe(Fields& fields) override;

    /// Catches up now, rather than late in the frame.
    void Follow();

    Vec2 offset{};  ///< from the joint, in the bone's space
    bool followRotation = true;
    bool followScale = false;

private:
    void OnFieldsSet() override;
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    Ref<SkeletonPlayer> _skeleton;
    std::string _bone;
};

}  // namespace engine
