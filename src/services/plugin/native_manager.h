#pragma once

#include <string>

#include "foundation/library.h"

namespace Zelva {

/// Answers a rewarded advert: with its placement when the reward was earned, else with "fail" or "close".
using RewardResult = Callback<const std::string&>;

/// What the game may ask of the platform's plug-in. An `action` is "on" or, for the banner, "off".
class INativeMessageBridge {
public:
    virtual void MoreApp(const std::string& identifier) = 0;
    virtual void ShowAppPage(const std::string& identifier) = 0;
    virtual void BannerAd(const std::string& action) = 0;
    virtual void InterstitialAd(const std::string& action, Action onClosed) = 0;
    virtual void RewardAd(const std::string& action, const std::string& type, RewardResult onClosed) = 0;
    /// In world units, as the main camera sees it.
    virtual float GetBannerHeight() const = 0;
    virtual float GetBannerHeight(float unitHeight, float screenHeight) const = 0;
    virtual void OpenWebView(const std::string& url) = 0;
    virtual void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                              float duration, float renewTime, bool isTest) = 0;
    virtual int GetVersionCode() = 0;
    virtual void ShowYoutube(const std::string& url) = 0;
    virtual void OpenWebAppView(const std::string& url) = 0;
    virtual void ShowIntroVideo() = 0;
    virtual bool IsShowConsentForm() const = 0;
    virtual void GdprSetting() = 0;
    virtual bool IsGdprSettingRequired() = 0;

protected:
    ~INativeMessageBridge() = default;
};

/// The plug-in's news that anyone may listen to.
class NativeEvent : public Component {
public:
    void AddIntroVideoListener(Action action) { introVideoEvent.Add(std::move(action)); }
    void RemoveIntroVideoListener(Owner listener) { introVideoEvent.Remove(listener); }

protected:
    Event<> introVideoEvent;
};

/// The way to the bridge, which is made on first use.
namespace NativeManager {

/// The advert network's ids; empty until the start-up fills them.
struct AdvertIds {
    std::string APP_ID;
    std::string BANNER_ID;
    std::string INTERSTITIAL_ID;
    std::string REWARD_ID;
};

AdvertIds& Ids();
Ref<INativeMessageBridge> NativeBridge();
Ref<Zelva::NativeEvent> NativeEvent();
void Init();

}  // namespace NativeManager
}  // namespace Zelva
