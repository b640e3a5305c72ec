/*
 * Declares a bridge whose questions have fixed answers, so code that asks them takes its simplest
 * path: no banner, no consent form, no GDPR setting. Requests are defined in the source file,
 * where most just leave a line in the log.
 */
#pragma once

#include "services/plugin/native_manager.h"

namespace Zelva {

/// A bridge for builds without the plug-in: it logs what is asked, and grants every reward at once.
class DummyNativeManager : public NativeEvent, public INativeMessageBridge {
public:
    void MoreApp(const std::string& identifier) override;
    void ShowAppPage(const std::string& identifier) override;
    void BannerAd(const std::string& action) override;
    void InterstitialAd(const std::string& action, Action onClosed) override;
    void RewardAd(const std::string& action, const std::string& type, RewardResult onClosed) override;
    // Stays 0, as nothing changes the field, so a layout that makes room for the banner reserves
    // none.
    float GetBannerHeight() const override { return _bannerPixelHeight; }
    // The measures can be ignored: a banner of 0 pixels is 0 units high on every screen.
    float GetBannerHeight(float, float) const override { return _bannerPixelHeight; }
    void OpenWebView(const std::string& url) override;
    void SetLocalPush(const std::string&, const std::string&, const std::string&, float, float, bool) override;
    // The same 0 that AndroidManager gives when the plug-in has no answer.
    int GetVersionCode() override { return 0; }
    void ShowYoutube(const std::string& url) override;
    void OpenWebAppView(const std::string& url) override;
    void ShowIntroVideo() override;
    bool IsShowConsentForm() const override { return false; }
    void GdprSetting() override {}
    bool IsGdprSettingRequired() override { return false; }

    void PopupApp(const std::string& appId);

private:
    void Awake() override;

    float _bannerPixelHeight = 0;
};

}  // namespace Zelva
