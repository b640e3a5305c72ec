/*
 * Counts a ride down for each seat whenever the toy's first skeleton completes its animation, and
 * stops the cat whose count has run out.
 */
#include "toys/rides/toy_interaction_cycles.h"

#include "engine/skeleton/skeleton_animation.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

void ToyInteractionCycles::OnPlay(Ref<CatModel> cat) {
    ToyInteraction::OnPlay(cat);
    if (const int seat = SeatOf(cat); seat >= 0) countDic[seat] = RideCount();
}

void ToyInteractionCycles::ToyAnimationPlay() {
    const auto counted = _skeletonAnimations.at(0);
    // A cat that joins later shares the running animation, which is neither restarted nor given a
    // second callback.
    if (counted->AnimationName() == "on") return;
    ToyInteraction::ToyAnimationPlay();
    counted->Current().OnComplete({this, &ToyInteractionCycles::AnimationLoop});
}

void ToyInteractionCycles::AnimationLoop() {
    for (int seat = 0; seat < std::ssize(_pivots); ++seat) {
        // A count of 3 falls to 2, 1 and 0, so the third cycle ends the ride. The contains check
        // comes first because countDic[seat] would insert a missing seat.
        if (!countDic.contains(seat) || --countDic[seat] > 0) continue;
        if (const auto cat = GetCatModel(seat)) OnStop(cat);
    }
}

}  // namespace Tuvani::Velvetpaw
