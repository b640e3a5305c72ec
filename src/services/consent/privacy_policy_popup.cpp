/*
 * Shows the consent form and lets OK be pressed only while both boxes are ticked. Open stores the
 * links and the callback and activates the object; Appear then connects the controls after one
 * hidden frame. Each change of a box moves a counter that decides whether OK is usable.
 */
#include "services/consent/privacy_policy_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "services/plugin/native_manager.h"

namespace Zelva {
namespace {

constexpr int BOX_COUNT = 2;

}  // namespace

REGISTER_COMPONENT(PrivacyPolicyPopup);

void PrivacyPolicyPopup::Describe(Fields& fields) {
    fields("service", service)("serviceRead", serviceRead)("serviceForm", serviceForm)("serviceText", serviceText);
    fields("policy", policy)("policyRead", policyRead)("privacyForm", privacyForm)("privacyText", privacyText);
    fields("btnOk", btnOk)("okText", okText)("activeTextColor", activeTextColor)("inactiveTextColor",
                                                                                 inactiveTextColor);
    fields("canvasGroup", canvasGroup)("bg", bg)("isUpdateRefresh", isUpdateRefresh);
}

void PrivacyPolicyPopup::Open(const std::string& serviceUrl, const std::string& privacyUrl, Action onConfirm) {
    _serviceUrl = serviceUrl;
    _privacyUrl = privacyUrl;
    _onConfirm = std::move(onConfirm);
    Object()->SetActive(true);
}

Task PrivacyPolicyPopup::Appear() {
    canvasGroup->alpha = 0;  // the layout settles unseen
    co_await EndOfFrame();
    canvasGroup->alpha = 1;
    service->onValueChanged.Add(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    policy->onValueChanged.Add(this, &PrivacyPolicyPopup::OnValueChangeToggle);
    serviceRead->onClick.Add(this, [this] { OpenURL(_serviceUrl); });
    policyRead->onClick.Add(this, [this] { OpenURL(_privacyUrl); });
    btnOk->onClick.Add(this, &PrivacyPolicyPopup::OnButtonOk);
    SetOkUsable(false);
}

void PrivacyPolicyPopup::Update() {
    if (!isUpdateRefresh) return;
    // Both forms get the width of the longer text: with texts of 500 and 620 and an x of 60, it is
    // 620 + 60 + 94 = 774, and the background becomes 868. A result of 660 or less leaves the
    // forms as they are.
    const float width =
        std::max(serviceText->Width(), privacyText->Width()) + serviceText->AnchoredPosition().x + TEXT_PADDING;
    if (width > FORM_WIDTH_MIN) {
        serviceForm->SetWidth(width);
        privacyForm->SetWidth(width);
    }
    bg->SetWidth(serviceForm->Width() + TEXT_PADDING);
}

void PrivacyPolicyPopup::OpenURL(const std::string& url) { NativeManager::NativeBridge()->OpenWebView(url); }

void PrivacyPolicyPopup::OnValueChangeToggle(bool isOn) {
    // The count starts at 0, so both boxes must start unticked. Two ticks give 2 and enable OK;
    // unticking one gives 1 and disables it.
    _toggleOnCount += isOn ? 1 : -1;
    SetOkUsable(_toggleOnCount == BOX_COUNT);
}

void PrivacyPolicyPopup::OnButtonOk() {
    SetOkUsable(false);
    // The callback leaves the member before it runs, so a second press, possible after a box is
    // unticked and ticked again, no longer finds it.
    std::exchange(_onConfirm, {})();
}

void PrivacyPolicyPopup::SetOkUsable(bool usable) {
    btnOk->interactable = usable;
    okText->color = usable ? activeTextColor : inactiveTextColor;
}

}  // namespace Zelva
