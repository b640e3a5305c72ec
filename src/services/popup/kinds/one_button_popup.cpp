/*
 * Holds the button and panel layout that the message and picture popups build on. `FitPanel` calls
 * `FitButton` first, then stacks paddings, content and button into the panel's height.
 */
#include "services/popup/kinds/one_button_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/popup/popup_style.h"

namespace Zelva {
namespace {

using namespace PopupStyle;

constexpr float LABEL_PADDING = 80;

}  // namespace

void OneButtonPopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("confirmText", confirmText)("confirmButton", confirmButton);
}

void OneButtonPopup::SetButton1Text(const std::string& contents) { confirmText->text = contents; }

Ref<RectTransform> OneButtonPopup::FitButton() const {
    const Ref<RectTransform> button = RectOf(confirmButton);
    // The padding applies on both sides: a label 100 wide gives a button 260 wide.
    button->SetWidth(RectOf(confirmText)->Width() + 2 * LABEL_PADDING);
    return button;
}

void MessagePopup::Describe(Fields& fields) {
    OneButtonPopup::Describe(fields);
    fields("backgroundImage", backgroundImage)("titleText", titleText);
}

void MessagePopup::SetTitleText(const std::string& contents) { titleText->text = contents; }

void MessagePopup::FitPanel(float width, float contentHeight) const {
    const Ref<RectTransform> button = FitButton();
    const float height = TOP_PADDING + contentHeight + GAP + button->Height() + BOTTOM_PADDING;
    RectOf(backgroundImage)->SetSize({width, height});
    // Here y counts from the panel's middle. With a panel 400 high, a button 100 high and a
    // padding of 40, it is -200 + 50 + 40 = -110, which leaves 40 below the button.
    button->SetAnchoredY(-height / 2 + button->Height() / 2 + BOTTOM_PADDING);
}

}  // namespace Zelva
