#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The sprinkler.
class ToyItemWater : public ToyItem {
public:
    void Refresh() override { OpenIfBoxed(); }
};

/// The dish with the big bubble.
class ToyItemBubble : public ToyItem {
public:
    void Refresh() override { OpenIfBoxed(); }
};

REGISTER_COMPONENT(ToyItemWater);
REGISTER_COMPONENT(ToyItemBubble);

}  // namespace Tuvani::Velvetpaw
