#pragma once

#include <vector>

#include "foundation/library.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class CatModel;

/// The party for a cat that comes home in new clothes: the lights go down, it jumps for joy, and its friends look on.
/// "House/Toys" holds one, named DressRoomLight.
class DressRoomLight : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();

private:
    Task CoPlay();
    void DimTheRoom();
    void FindFriendCat();
    void HoldCats(bool hold);
    void StartParty();
    void End();
    /// The returning cat and its watchers.
    std::vector<Ref<CatModel>> Everyone() const;

    Ref<Sprite> _back;
    Ref<SkeletonAnimation> _lightSK;
    std::vector<Ref<SceneObject>> _pivots;
    Ref<CatModel> _cat;
    std::vector<Ref<CatModel>> _cats;
};

}  // namespace Tuvani::Velvetpaw
