/*
 * Declares a popup whose rows are reached through the numbered setters of `PopupBase`, with extra
 * setters for what those do not cover. Button 1, the title and the sprite are not overridden, so
 * setting them only logs a warning.
 */
#pragma once

#include "services/popup/popup_base.h"

namespace Zelva {

/// The title's settings. Its rows are the buttons 2 to 4: rate the game, the privacy policy, the consent settings.
class Setting : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void ResetPadding() override;

    // `Listen` passes this popup to the callback when the button completes. The popup stays open
    // unless the callback closes it.
    void AddListenerButton2(PopupCallback endCallback) override { Listen(likeButton, endCallback); }
    void AddListenerButton3(PopupCallback endCallback) override { Listen(privacyButton, endCallback); }
    void AddListenerButton4(PopupCallback endCallback) override { Listen(gdprSettingButton, endCallback); }
    void SetButton2Text(const std::string& contents) override;
    void SetButton3Text(const std::string& contents) override;
    void SetButton4Text(const std::string& contents) override;

    void SetLikeSprite(Picture sprite);
    void SetPriavcySprite(Picture sprite);
    // Switches the root object, not just the button component.
    void GdprSettingButtonSetActive(bool active) { GdprSettingButtonRoot->SetActive(active); }

    // The setters use these without a null check, so `Describe` must have bound them before.
    Ref<Image> backgroundImage;
    Ref<Image> likeImage;
    Ref<Image> privacyImage;
    Ref<Text> likeText;
    Ref<Text> privacyText;
    Ref<Text> gdprSettingText;
    Ref<CustomUIButton> likeButton;
    Ref<CustomUIButton> privacyButton;
    Ref<CustomUIButton> gdprSettingButton;
    Ref<SceneObject> GdprSettingButtonRoot;
    Ref<RectTransform> buttonsRectTr;
};

}  // namespace Zelva
