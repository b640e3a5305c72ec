#pragma once

#include <map>

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// Seats whose ride lasts a number of the toy's own cycles, such as swings or laps. Each cat has its own count.
class ToyInteractionCycles : public ToyInteraction {
public:
    void OnPlay(Ref<CatModel> cat) override;
    void ToyAnimationPlay() override;
    void CatAnimationPlay(Ref<CatModel> cat) override { LoopRideAnimation(cat); }

protected:
    void OnSeatFreed(int seat) override { countDic.erase(seat); }

private:
    void AnimationLoop();

    std::map<int, int> countDic;  // cycles left, by seat
};

}  // namespace Tuvani::Velvetpaw
