#pragma once

#include "engine/skeleton/skeleton_player.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class FoodItem;

/// The cook, who serves the dishes with a magic rod.
class FoodPlayerController : public Component {
public:
    void Describe(Fields& fields) override { fields("skeleton", _skeleton); }

    void Init() { Idle(); }
    void Idle() { SetAnimationPlay("idle", true); }
    void Release();

    /// Steps over to the dish, picks it up and flings it onto the plate.
    void FoodCatch(Ref<FoodItem> foodItem);
    /// Starts, and stays startled if nobody is waiting to be served any more.
    void Fail();
    void Completed();

private:
    void Snatch(Ref<FoodItem> foodItem);
    TrackEntry SetAnimationPlay(std::string_view animation, bool loop);
    /// Once, and then idle. Gives its length.
    float PlayOnce(std::string_view animation);

    Ref<SkeletonPlayer> _skeleton;
    Subscription _carrying;
};

}  // namespace Tuvani::Velvetpaw
