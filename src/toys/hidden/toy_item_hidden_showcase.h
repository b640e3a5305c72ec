#pragma once

#include "toys/toy_item.h"
#include "world/hidden/hidden_showcase.h"

namespace Tuvani::Velvetpaw {

/// The cabinet of figures as it stands in the living room.
class ToyItemHiddenShowcase : public ToyItem {
public:
    Ref<Velvetpaw::HiddenShowcase> HiddenShowcase() const { return _hiddenShowcase; }

private:
    Ref<Velvetpaw::HiddenShowcase> _hiddenShowcase;
};

}  // namespace Tuvani::Velvetpaw
