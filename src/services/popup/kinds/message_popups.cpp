/*
 * Fills and lays out the popups that show a message, from the measured sizes of their texts and
 * icons. Each `ResetPadding` adds up the heights of its parts and passes the sum to `FitPanel`,
 * which sizes the panel and places the button. The parts are then set from the top down, with y
 * falling from `-TOP_PADDING`.
 */
#include "services/popup/kinds/message_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "services/popup/popup_style.h"

namespace Zelva {
namespace {

using namespace PopupStyle;

constexpr Vec2 LARGEST_MESSAGE{900, 255};

}  // namespace

REGISTER_COMPONENT(SimpleOneButton);
REGISTER_COMPONENT(Exception);
REGISTER_COMPONENT(Home);
REGISTER_COMPONENT(PrivacyPolicy);

void SimpleOneButton::Describe(Fields& fields) {
    MessagePopup::Describe(fields);
    fields("titleView", _titleView);
}

void SimpleOneButton::ResetPadding() {
    const Ref<RectTransform> title = RectOf(titleText);
    // Wider lines can make the text lower, so the height is read again below. A message 300 high
    // is widened to 900; if that brings it down to 240, it fits and does not scroll.
    if (title->Height() > LARGEST_MESSAGE.y) title->SetWidth(LARGEST_MESSAGE.x);
    _titleView->vertical = title->Height() > LARGEST_MESSAGE.y;

    const Ref<RectTransform> view = RectOf(_titleView);
    // The smaller value is taken for each axis: a title of 900 by 400 gets a view of 900 by 255.
    view->SetSize(glm::min(title->Size(), LARGEST_MESSAGE));
    FitPanel(view->Width() + 2 * SIDE_PADDING, view->Height());
    view->SetAnchoredY(-TOP_PADDING);
}

void IconPopup::Describe(Fields& fields) {
    MessagePopup::Describe(fields);
    fields("titleImage", titleImage);
}

void IconPopup::SetSprite(Picture sprite) {
    titleImage->picture = sprite;
    // Without a picture the image is turned off, but `ArrangeWith` still counts the height of its
    // rectangle.
    titleImage->SetEnabled(static_cast<bool>(sprite));
    titleImage->SetNativeSize();
}

void IconPopup::ArrangeWith(float extraHeight) const {
    const Ref<RectTransform> icon = RectOf(titleImage);
    const Ref<RectTransform> title = RectOf(titleText);
    FitPanel(title->Width() + 2 * SIDE_PADDING, icon->Height() + GAP + title->Height() + extraHeight);
    icon->SetAnchoredY(-TOP_PADDING);
    title->SetAnchoredY(-TOP_PADDING - icon->Height() - GAP);
}

void Home::Describe(Fields& fields) {
    IconPopup::Describe(fields);
    fields("subTitleText", subTitleText)("textInterval", textInterval);
}

void Home::ResetPadding() {
    const Ref<RectTransform> title = RectOf(titleText);
    const Ref<RectTransform> subTitle = RectOf(subTitleText);
    ArrangeWith(textInterval + subTitle->Height());
    // `ArrangeWith` has to run first, as this reads the title's new position. A title at -200 that
    // is 60 high, with an interval of 10, puts the second text at -270.
    subTitle->SetAnchoredY(title->AnchoredPosition().y - title->Height() - textInterval);
}

void Home::SetSubTitleText(const std::string& contents) { subTitleText->text = contents; }

void PrivacyPolicy::Describe(Fields& fields) {
    MessagePopup::Describe(fields);
    fields("subTitleText", subTitleText);
}

void PrivacyPolicy::SetSubTitleText(const std::string& contents) { subTitleText->text = contents; }

}  // namespace Zelva
