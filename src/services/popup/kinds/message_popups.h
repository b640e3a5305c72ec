#pragma once

#include "services/popup/kinds/one_button_popup.h"

namespace engine {
class ScrollRect;
}

namespace Zelva {

/// A message and a button. A message that is too long for the screen gets wider lines, and scrolls.
class SimpleOneButton : public MessagePopup {
public:
    void Describe(Fields& fields) override;
    void ResetPadding() override;

private:
    Ref<ScrollRect> _titleView;
};

/// A message with an icon over it.
class IconPopup : public MessagePopup {
public:
    void Describe(Fields& fields) override;
    void SetSprite(Picture sprite) override;

    Ref<Image> titleImage;

protected:
    /// Leaves `extraHeight` free below the title.
    void ArrangeWith(float extraHeight) const;
};

/// Tells of a failure.
class Exception : public IconPopup {
public:
    void ResetPadding() override { ArrangeWith(0); }
};

/// An icon, a title and a second text.
class Home : public IconPopup {
public:
    void Describe(Fields& fields) override;
    void ResetPadding() override;
    void SetSubTitleText(const std::string& contents) override;

    Ref<Text> subTitleText;
    float textInterval = 0;
};

/// Asks for consent to the terms, which its second text links to. Its template fixes its layout.
class PrivacyPolicy : public MessagePopup {
public:
    void Describe(Fields& fields) override;
    void SetSubTitleText(const std::string& contents) override;

    Ref<Text> subTitleText;
};

}  // namespace Zelva
