#pragma once

#include "data/define.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

inline namespace Define {

/// Dresses a skeleton in what the owned cat of that type wears. Setting a skin takes it all off again.
void SetCatSlotRefresh(Ref<SkeletonAnimation> skeleton, CAT_TYPE type);

/// Shows one item as that cat would wear it, owned or not; a negative index takes the part off.
void SetCatSlot(Ref<SkeletonAnimation> skeleton, CAT_TYPE type, CAT_CUSTOMIZE part, int index);

}  // namespace Define

/// Lets a developer try clothes on the ordinary cat's skeleton of the same object.
class CatSlotExtention : public Component {
public:
    /// A negative index takes the part off.
    void SetPart(CAT_CUSTOMIZE part, int index);

private:
    void Awake() override;
    void Start() override { Test(); }
    void Test();

    Ref<SkeletonAnimation> _skeleton;
};

}  // namespace Tuvani::Velvetpaw
