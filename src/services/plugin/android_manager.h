/*
 * Declares the component that stands between the game and the plug-in. It is reached in three
 * roles: the game calls it as a bridge, listeners join it through NativeEvent, and the plug-in's
 * messages arrive through Receive. The members below hold what must last from a request to its
 * answer.
 */
#pragma once

#include "services/platform/plugin.h"
#include "services/plugin/native_manager.h"

namespace Zelva {

/// The one place that calls the plug-in and receives its answers. Without the plug-in, calls do nothing.
class AndroidManager : public NativeEvent, public INativeMessageBridge, public IPluginReceiver {
public:
    /// Where the plug-in sends its answers.
    static constexpr const char* OBJECT_NAME = "AndroidManager";

    // Names for the flag that Awake passes as the second argument of the advert object's "init".
    struct AdmobStatus {
        static constexpr bool Release = false;
        static constexpr bool Debug = true;
    };

    void MoreApp(const std::string& identifier) override;
    void ShowAppPage(const std::string& identifier) override;
    void BannerAd(const std::string& action) override;
    void InterstitialAd(const std::string& action, Action onClosed) override;
    void RewardAd(const std::string& action, const std::string& type, RewardResult onClosed) override;
    // Uses the main camera and the current screen; the overload takes both measures from the
    // caller.
    float GetBannerHeight() const override;
    float GetBannerHeight(float unitHeight, float screenHeight) const override;
    void OpenWebView(const std::string& url) override;
    void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents, float duration,
                      float renewTime, bool isTest) override;
    int GetVersionCode() override;
    void ShowYoutube(const std::string& url) override;
    void OpenWebAppView(const std::string& url) override;
    void ShowIntroVideo() override;
    // True from the "ShowConsentForm" message until "OnInitAdmob".
    bool IsShowConsentForm() const override { return _isShowConsentForm; }
    void GdprSetting() override;
    bool IsGdprSettingRequired() override;

    // From here to OpenSetting, the methods are not part of INativeMessageBridge, so a caller
    // needs the AndroidManager itself.
    std::string GetCountry();
    void ShowCompanyPage();
    void ShowAppPage();
    bool IsWifiConnected();
    void OpenSetting();

    void Receive(std::string_view method, const std::string& argument) override;

private:
    void Awake() override;

    // For requests that should put something on screen: these two log an error if their object is
    // missing.
    void ShowAdvert(std::string_view method, const PluginArguments& arguments = {});
    void ShowView(std::string_view method, const PluginArguments& arguments = {});

    void OnInitAdmob();
    void ClosedInterstitial();
    void RewardCallback(const std::string& result);

    // As last reported by the plug-in; 0 before the first report and after a failed banner.
    int _bannerPixelHeight = 0;
    PluginValue _mainActivity;  // a desktop has none
    // Both are set in Awake and stay empty without the plug-in.
    Ref<PluginObject> _utilInstance;
    Ref<PluginObject> _admobManagerInstance;
    // Each of these two callbacks belongs to the one advert being shown and is cleared when its
    // answer comes.
    Action _interstitialAdClosed;
    RewardResult _rewardAdCallback;
    bool _isShowConsentForm = false;
};

}  // namespace Zelva
