#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

class ToyItemCombine;

/// One of the combining toy's two seats. Its cat stays until the machine sends it off or the child picks it up.
class ToyInteractionCombine : public ToyInteraction {
public:
    ToyInteractionCombine() { _boarding = Boarding::Hop; }

    void Init(Ref<Velvetpaw::ToyItem> toyItem) override;
    void OnStop(Ref<CatModel> cat) override;
    void CatIn(Ref<CatModel> cat) override;
    void CatOut(Ref<CatModel> cat) override;
    void CatAnimationPlay(Ref<CatModel> cat) override { LoopRideAnimation(cat); }

private:
    void OnSeated(Ref<CatModel> cat, int seat) override;

    Ref<ToyItemCombine> _combine;
};

}  // namespace Tuvani::Velvetpaw
