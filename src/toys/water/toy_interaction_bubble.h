#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The inside of the big bubble. When that bursts the cat walks on from where it is, so the seat must end on the floor.
class ToyInteractionBubble : public ToyInteraction {
public:
    void OnStop(Ref<CatModel> cat) override;
};

}  // namespace Tuvani::Velvetpaw
