#pragma once

#include "data/define.h"
#include "foundation/scenes/d_content_base.h"

namespace engine {
class SkeletonAnimation;
}

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class DressRoomUI;

/// The root of the dress room: the cat on its stage, which admires what it is given, and dances at the end.
class DressRoomScene : public DContentBase {
public:
    /// Where the stage stands while the shop is open.
    static constexpr float BESIDE_SHOP_X = -2.1f;

    /// The last visit changed what the cat wears.
    static bool& CatChanged() { return PerRun<LastVisit>().catChanged; }

    void Describe(Fields& fields) override;
    Task Load() override;
    Task UnLoad() override;

    /// A worn part has become the item `index`, or nothing if that is negative.
    void CatSlotRefresh(int index);
    /// The outfit is finished: the cat dances, and goes home.
    void End();
    /// Moves the room aside for the shop.
    void MatchScrollPosition(float duration);

private:
    struct LastVisit {
        bool catChanged = false;
    };

    void OnBackClick() override;
    void OnDestroy() override;

    void SetupCatSkeleton();
    void CatAnimationIdle();
    void CatReaction(Action oncompleted);
    void Dance();
    void TestSetAnimation(const std::string& animationName);
    void PlayCatSound(std::string_view animationName) const;
    bool IsPompitto() const { return _catType == CAT_TYPE::pompitto; }

    Ref<DressRoomUI> _dressRoomUI;
    Ref<SkeletonAnimation> _catSkeleton;
    Ref<UserInput> _catInput;
    Ref<SceneObject> _worldPivot;
    bool _isCatReaction = false;
    CAT_TYPE _catType{};
    std::vector<std::string> animationList;
};

}  // namespace Tuvani::Velvetpaw
