/*
 * Forwards the release to each set of seats, which ends its own business.
 */
#include "toys/icecream/toy_item_icecream.h"

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemIcecream);

void ToyItemIcecream::Release() {
    for (const auto& seats : _interactions) seats->Release();
}

}  // namespace Tuvani::Velvetpaw
