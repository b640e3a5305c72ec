#pragma once

#include "services/popup/popup_base.h"

namespace Zelva {

/// A popup that is answered with one labelled button.
class OneButtonPopup : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void AddListenerButton1(PopupCallback endCallback) override { Listen(confirmButton, std::move(endCallback)); }
    void SetButton1Text(const std::string& contents) override;

    Ref<Text> confirmText;
    Ref<CustomUIButton> confirmButton;

protected:
    /// Widens the button to its label, and gives its rectangle.
    Ref<RectTransform> FitButton() const;
};

/// A panel with a title at its top and the button at its bottom.
class MessagePopup : public OneButtonPopup {
public:
    void Describe(Fields& fields) override;
    void SetTitleText(const std::string& contents) override;

    Ref<Image> backgroundImage;
    Ref<Text> titleText;

protected:
    /// Sizes the panel round `contentHeight` of icons and texts, and puts the button below them.
    void FitPanel(float width, float contentHeight) const;
};

}  // namespace Zelva
