/*
 * Adds error handling and a pair of sounds to a ride of counted cycles.
 */
#pragma once

#include "toys/rides/toy_interaction_cycles.h"

namespace Tuvani::Velvetpaw {

/// The swing's seats.
class ToyInteractionSwing : public ToyInteractionCycles {
public:
    void OnPlay(Ref<CatModel> cat) override;
    void ToySoundPlay(Ref<CatModel> cat) override;
};

}  // namespace Tuvani::Velvetpaw
