#pragma once

#include <vector>

#include "data/define.h"
#include "rooms/studio/studio_catalogue.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class StudioContent;

/// A cat or a sticker on the studio's stage, which the child drags about.
class StudioItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Becomes that entry, somewhere on the part of the stage that the side bar leaves free.
    void Init(StudioType type, int entry);
    void Release();
    /// Comes to the front.
    void OnCatch();
    /// A cat goes through its poses, in a random order and without end.
    void OnPose();
    void SetInteraction(bool interactable);

    StudioType studioType = StudioType::cat;
    int index = 0;

private:
    bool IsCat() const { return studioType == StudioType::cat; }
    bool IsGuide() const { return _catType == CAT_TYPE::pompitto; }

    void BecomeCat();
    void BecomeSticker();
    void MoveToRandomSpot();
    void OnPress();
    void OnDrag();
    void OnRelease();
    void Land();
    void PlayPose();
    void OnPoseEnd();

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<UserInput> _userInput;
    Ref<StudioContent> _studioContent;
    Ref<BoxCollider> _box;
    Ref<BoxCollider> _boundary;

    CAT_TYPE _catType = CAT_TYPE::none;
    float _targetScale = 1;  // at rest
    float _pointerX = 0;
    std::vector<int> _poses;
    size_t _poseCount = 0;
};

}  // namespace Tuvani::Velvetpaw
