#pragma once

#include "services/popup/kinds/one_button_popup.h"

namespace Zelva {

/// A picture at its own size, with the button hanging from its lower edge.
class PicturePopup : public OneButtonPopup {
public:
    void ResetPadding() override;
    void SetSprite(Picture sprite) override;

private:
    virtual Ref<Image> ShownImage() const = 0;
};

/// Shows another app of ours.
class Advertisement : public PicturePopup {
public:
    void Describe(Fields& fields) override;
    void SetPopUpTitle(const std::string& contents);

    Ref<Image> advertisementImage;
    Ref<Text> titleText;

private:
    Ref<Image> ShownImage() const override { return advertisementImage; }
};

/// Shows a partner's event.
class Affiliate : public PicturePopup {
public:
    void Describe(Fields& fields) override;

    Ref<Image> affiliateImage;

private:
    Ref<Image> ShownImage() const override { return affiliateImage; }
};

}  // namespace Zelva
