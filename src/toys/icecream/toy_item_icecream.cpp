#include "toys/icecream/toy_item_icecream.h"

#include "engine/render/sprite.h"
#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemIcecream);

void ToyItemIcecream::Release() {
    for (const auto& seats : _interactions) seats->Release();
}

void ToyItemIcecream::Refresh() {
    if (toyData && BoxSpriterenderer() && BoxSpriterenderer()->Object()->IsActive()) OpenBox();
}

}  // namespace Tuvani::Velvetpaw
