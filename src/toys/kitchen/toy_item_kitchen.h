#pragma once

#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The fridge, at which one cat at a time is fed in close-up.
class ToyItemKitchen : public ToyItem {
public:
    /// Sends the cat out, and ends the close-up.
    void CatOut();
};

}  // namespace Tuvani::Velvetpaw
