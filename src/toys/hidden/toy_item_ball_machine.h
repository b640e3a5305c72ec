#pragma once

#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The capsule machine as it stands in the living room.
class ToyItemBallMachine : public ToyItem {
public:
    void ShowCoinTag(float delay);
};

}  // namespace Tuvani::Velvetpaw
