/*
 * Draws one button of the side bar, with a picture or a looping skeleton in a frame that shows
 * focus. Init hides both contents and a setter turns its own back on, so Init must come first on a
 * reused button.
 */
#include "rooms/studio/studio_ui_base_item.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/image.h"
#include "foundation/buttons/d_ui_button.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(StudioUIBaseItem);

void StudioUIBaseItem::Describe(Fields& fields) {
    fields("Button", Button)("focusImg", _focusImg)("iconImg", _iconImg)("skeletonGraphic", _skeletonGraphic);
    fields("focusOff", _focusOff)("focusOn", _focusOn);
}

void StudioUIBaseItem::Init(int index) {
    Reset();
    _index = index;
}

void StudioUIBaseItem::Reset() {
    OnFocus(false);
    _iconImg->Object()->SetActive(false);
    if (_skeletonGraphic) _skeletonGraphic->Object()->SetActive(false);
}

// Only the click handlers go; the picture and the frame stay as they are until the next Init.
void StudioUIBaseItem::Release() { Button->onClick.RemoveAll(); }

void StudioUIBaseItem::SetIconSprite(Picture sprite) {
    _iconImg->Object()->SetActive(true);
    _iconImg->picture = std::move(sprite);
    _iconImg->SetNativeSize();
}

void StudioUIBaseItem::SetSkeleton(const std::string& path, float scale) {
    _skeletonGraphic->Object()->SetActive(true);
    _skeletonGraphic->Object()->SetLocalScale(scale);
    _skeletonGraphic->SetData(path);
    _skeletonGraphic->SetAnimation(0, "idle", true);
}

void StudioUIBaseItem::OnFocus(bool on) {
    _focusImg->picture = on ? _focusOn : _focusOff;
    // Resized at each change, so the frame fits even if the two pictures differ in size.
    _focusImg->SetNativeSize();
}

}  // namespace Tuvani::Velvetpaw
