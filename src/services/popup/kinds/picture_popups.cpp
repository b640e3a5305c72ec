/*
 * Shows a picture, supplied by each kind through `ShownImage`, and places the button by the
 * picture's height.
 */
#include "services/popup/kinds/picture_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zelva {
namespace {

constexpr float BUTTON_OVERLAP = 20;

}  // namespace

REGISTER_COMPONENT(Advertisement);
REGISTER_COMPONENT(Affiliate);

void PicturePopup::ResetPadding() {
    const Ref<RectTransform> button = FitButton();
    // For a picture 600 high and a button 100 high this is 20 - 50 - 300 = -330. The button's top
    // is then at -280, 20 above the picture's lower edge.
    button->SetAnchoredY(BUTTON_OVERLAP - button->Height() / 2 - RectOf(ShownImage())->Height() / 2);
}

void PicturePopup::SetSprite(Picture sprite) {
    ShownImage()->picture = sprite;
    // Comes after the assignment, as the native size is that of the new picture.
    ShownImage()->SetNativeSize();
}

void Advertisement::Describe(Fields& fields) {
    PicturePopup::Describe(fields);
    fields("advertisementImage", advertisementImage)("titleText", titleText);
}

void Advertisement::SetPopUpTitle(const std::string& contents) { titleText->text = contents; }

void Affiliate::Describe(Fields& fields) {
    PicturePopup::Describe(fields);
    fields("affiliateImage", affiliateImage);
}

}  // namespace Zelva
