#pragma once

#include <string>

#include "foundation/library.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Zelva {

/// The consent form: a check box and a link for the terms and for the privacy policy, and an OK that needs both ticks.
class PrivacyPolicyPopup : public Component {
public:
    static constexpr float FORM_WIDTH_MIN = 660;
    static constexpr float TEXT_PADDING = 94;

    void Describe(Fields& fields) override;

    void Open(const std::string& serviceUrl, const std::string& privacyUrl, Action onConfirm);
    void OpenURL(const std::string& url);
    void OnValueChangeToggle(bool isOn);
    void OnButtonOk();

    Ref<Toggle> service;
    Ref<Toggle> policy;
    Ref<Button> serviceRead;
    Ref<Button> policyRead;
    Ref<Button> btnOk;
    Ref<Text> okText;
    Ref<CanvasGroup> canvasGroup;
    bool isUpdateRefresh = true;
    Ref<RectTransform> bg;
    Ref<RectTransform> serviceForm;
    Ref<RectTransform> serviceText;
    Ref<RectTransform> privacyForm;
    Ref<RectTransform> privacyText;
    Color activeTextColor = Color::Bytes(73, 42, 21);
    Color inactiveTextColor = Color::Bytes(129, 129, 129);

private:
    void Start() override { Run(Appear()); }
    void Update() override;

    Task Appear();
    void SetOkUsable(bool usable);

    std::string _serviceUrl;
    std::string _privacyUrl;
    int _toggleOnCount = 0;
    Action _onConfirm;
};

}  // namespace Zelva
