/*
 * Fits a UI element to its anchors by setting both offsets to zero.
 */
#include "hud/base/ui_item.h"

#include "engine/ui/rect_transform.h"

namespace Tuvani::Velvetpaw {

void UIItem::RectTransformFullStretch() { GetComponent<RectTransform>()->SetOffsets({0, 0}, {0, 0}); }

}  // namespace Tuvani::Velvetpaw
