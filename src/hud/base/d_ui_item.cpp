/*
 * Lets an item release what it holds before its manager closes it.
 */
#include "hud/base/d_ui_item.h"

#include "hud/d_ui_manager.h"

namespace Tuvani::Velvetpaw {

void DUIItem::Close() {
    Release();
    DUIManager::Instance()->Close(this);
}

}  // namespace Tuvani::Velvetpaw
