/*
 * Answers bridge calls without a plug-in, by writing each to the debug log. Three methods do more:
 * the two full-screen adverts finish inside the call itself, and OpenWebView passes its address on
 * to the device.
 */
#include "services/plugin/dummy_native_manager.h"

#include "services/platform/device.h"

namespace Zelva {
namespace {

void Note(const std::string& call) { Log::Debug("DummyNativeManager - {}", call); }

}  // namespace

REGISTER_COMPONENT(DummyNativeManager);

void DummyNativeManager::Awake() {
    Log::Debug("DummyNativeManager starts");
    Log::Debug("DummyNativeManager answers without the plug-in");
}

void DummyNativeManager::MoreApp(const std::string& identifier) { Note("MoreApp() " + identifier); }
void DummyNativeManager::ShowAppPage(const std::string& identifier) { Note("ShowAppPage() " + identifier); }
void DummyNativeManager::BannerAd(const std::string& action) { Note("BannerAd() " + action); }
void DummyNativeManager::ShowYoutube(const std::string& url) { Note("ShowYoutube(" + url + ")"); }
void DummyNativeManager::OpenWebAppView(const std::string& url) { Note("OpenWebAppView(" + url + ")"); }
void DummyNativeManager::ShowIntroVideo() { Note("ShowIntroVideo()"); }
// Not part of the bridge interface, so it needs a reference to this class.
void DummyNativeManager::PopupApp(const std::string& appId) { Note("PopupApp(" + appId + ")"); }

void DummyNativeManager::InterstitialAd(const std::string& action, Action onClosed) {
    Note("InterstitialAd() " + action);
    // Runs before InterstitialAd returns and for whatever action is given, so the caller's state
    // must be ready before it asks.
    onClosed();
}

void DummyNativeManager::RewardAd(const std::string& action, const std::string& type, RewardResult onClosed) {
    Note("RewardAd() " + action);
    // Answering with the placement means that the reward was earned; "fail" or "close" would mean
    // that it was not.
    onClosed(type);
}

void DummyNativeManager::OpenWebView(const std::string& url) {
    Note("OpenWebView() " + url);
    // The device refuses anything but http and https addresses, so others end in a warning.
    Device::OpenUrl(url);
}

void DummyNativeManager::SetLocalPush(const std::string&, const std::string&, const std::string&, float, float, bool) {
    // Nothing is scheduled, and the arguments are not logged.
    Note("SetLocalPush()");
}

}  // namespace Zelva
