#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The basket of the hot-air balloon, which carries a cat between the house and the garden.
class ToyInteractionAirBalloon : public ToyInteraction {
public:
    /// Brings the hand-over record's cat up to the balcony.
    Task BalloonInSideLand();
};

}  // namespace Tuvani::Velvetpaw
