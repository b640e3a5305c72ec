/*
 * Shows one photo in an album slot and passes taps on to AlbumUI. The image can be lent to the
 * large frame, and the mask around it can be hung into a neighbouring slot and slid home, which
 * makes the older photos move on when a new one arrives.
 */
#include "rooms/album/album_ui_item.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/geometry.h"
#include "rooms/album/album_ui.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SLIDE_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(AlbumUIItem);

void AlbumUIItem::Describe(Fields& fields) {
    fields("shadow", _shadow)("mask", _mask)("rawImage", _rawImage)("button", _button)("emptyTex", _emptyTex);
}

void AlbumUIItem::Init(Ref<AlbumUI> albumUI, int index, const Picture& sprite) {
    _albumUI = albumUI;
    _rawImage->picture = sprite ? sprite : _emptyTex;
    DCommon::Stretch(_rawImage->GetRectTransform());
    // Init runs again after each deletion; the old handler would otherwise stay and open the photo
    // twice, or open an empty slot.
    _button->onClick.RemoveAll();
    if (!sprite) return;
    _button->onClick.Add(
        this, [this, index] { _albumUI->OnClickAlbun(index, _rawImage->GetRectTransform(), Object()->Position()); });
}

void AlbumUIItem::Hide() { _rawImage->Object()->SetActive(false); }

void AlbumUIItem::OnNewImageFocus() {
    _rawImage->Object()->SetActive(true);
    _albumUI->OnNewItemFocus(_rawImage->GetRectTransform(), Object()->Position());
}

void AlbumUIItem::SetMaskParent(Ref<SceneObject> slot) {
    MoveMaskTo(slot);
    _mask->GetRectTransform()->SetAnchoredPosition({0, 0});
}

void AlbumUIItem::SetMaskRepositionTween() {
    // The mask belongs to its own slot again at once; what is left of the distance is then tweened
    // away, where SetMaskParent jumps.
    MoveMaskTo(Object());
    Tween::AnchoredMove(_mask, {0, 0}, SLIDE_SECONDS).SetEase(Ease::Linear).OnComplete(this, [this] {
        _mask->SetEnabled(true);
    });
}

void AlbumUIItem::MoveMaskTo(Ref<SceneObject> slot) {
    _mask->Object()->SetParent(slot);
    _mask->Object()->SetSiblingIndex(_shadow->SiblingIndex() + 1);  // under the slot's sticker
}

}  // namespace Tuvani::Velvetpaw
