/*
 * Translates the game's requests into named calls on two plug-in objects, one for utilities and
 * one for adverts, and turns the plug-in's messages into state and callbacks. Awake fetches both
 * objects; the "OnInitAdmob" message then starts loading the adverts. A show request stores its
 * callback, and a later message through Receive runs it. Banner messages keep the pixel height
 * from which GetBannerHeight computes world units.
 */
#include "services/plugin/android_manager.h"

#include <charconv>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/settings/settings.h"
#include "foundation/json/json_map.h"
#include "services/platform/device.h"

namespace Zelva {
namespace {

/// The settings that hold the advert network's sample units.
namespace Constant::AosAdmob {
constexpr const char* BANNER_ID_FOR_TEST = "adverts.sample.banner";
constexpr const char* INTERSTITIAL_FOR_TEST = "adverts.sample.interstitial";
constexpr const char* REWARD_FOR_TEST = "adverts.sample.reward";
}  // namespace Constant::AosAdmob

/// A local notification, as the plug-in reads it.
struct PushData {
    std::string key;
    std::string title;
    std::string contents;
    float duration;
    float renewTime;
    bool isTest;
};
// Boost.Describe knows just the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(PushData, (), (key, title, contents, duration, renewTime, isTest))

/// What each answer of the plug-in writes to the log, before its argument.
const std::map<std::string_view, std::string_view> ANSWER_LINES{
    {"OnSuccessAddBanner", "OnSuccessAddBanner => bannerHeight : "},
    {"BannerHeight", "BannerHeight() Called by native android\nBanner Height : "},
    {"OnFailedAddBanner", "OnFailedAddBanner => msg : "},
    {"OnAdBannerOpen", "OnAdBannerOpen => bannerHeight : "},
    {"OnAdBannerClicked", "OnAdBannerClicked => msg : "},
    {"OnAdBannerClosed", "OnAdBannerClosed => msg : "},
    {"OpenInterstitial", "OpenInterstitial() Called by native android :"},
    {"ClosedInterstitial", "ClosedInterstitial() Called by native android :"},
    {"RewardCallback", "RewardCallback() Called by native android :"},
};

// The sample unit from the settings is used in a development build even if a real id is set, and
// in other builds when the id is empty.
std::string Unit(const std::string& id, const char* sampleSetting) {
    const std::string unit = id.empty() || Device::IsDevelopmentBuild() ? Settings::GetString(sampleSetting) : id;
    Log::Debug("Advert unit : {}", unit);
    return unit;
}

// The ids are read at each request, so values filled in after Awake still count.
std::string BannerUnit() { return Unit(NativeManager::Ids().BANNER_ID, Constant::AosAdmob::BANNER_ID_FOR_TEST); }
std::string RewardUnit() { return Unit(NativeManager::Ids().REWARD_ID, Constant::AosAdmob::REWARD_FOR_TEST); }
std::string InterstitialUnit() {
    return Unit(NativeManager::Ids().INTERSTITIAL_ID, Constant::AosAdmob::INTERSTITIAL_FOR_TEST);
}

// A missing object gives the empty value, std::monostate, which Ask turns into its fallback.
PluginValue Call(Ref<PluginObject> object, std::string_view method, const PluginArguments& arguments = {}) {
    if (!object) return {};
    Log::Debug("Call native android-method {}", method);
    return object->Call(method, arguments);
}

template <class T>
T Ask(Ref<PluginObject> object, std::string_view method, T fallback) {
    // The type has to match exactly: for an int question, the int 12 is returned as 12, but the
    // string "12" gives the fallback.
    const PluginValue answer = Call(object, method);
    return std::holds_alternative<T>(answer) ? std::get<T>(answer) : fallback;
}

}  // namespace

REGISTER_COMPONENT(AndroidManager);

void AndroidManager::Awake() {
    Log::Debug("AndroidManager starts");
    Log::Debug("AndroidManager looks for the plug-in");
    // Both objects are looked up once, so the host must install them before this component awakes.
    // Either may be missing without stopping the other.
    _utilInstance = Plugin::GetInstance(Plugin::UTIL_CLASS);
    _admobManagerInstance = Plugin::GetInstance(Plugin::ADMOB_CLASS);
    if (_utilInstance) {
        Log::Debug("UtilInit() Call native android-method Init");
        _utilInstance->Call("init", {_mainActivity});
    }
    if (_admobManagerInstance) {
        Log::Debug("AdmobInit() Call android-native method Init");
        _admobManagerInstance->Call("init", {_mainActivity, AdmobStatus::Release});
    }
}

void AndroidManager::ShowAdvert(std::string_view method, const PluginArguments& arguments) {
    // Unlike Call, which passes over a missing object silently, this logs an error, because the
    // player was meant to see something.
    if (!_admobManagerInstance) return Log::Error(">> _admobManagerInstance is Null");
    Call(_admobManagerInstance, method, arguments);
}

void AndroidManager::ShowView(std::string_view method, const PluginArguments& arguments) {
    if (!_utilInstance) return Log::Error("_utilInstance is Null");
    Call(_utilInstance, method, arguments);
}

void AndroidManager::BannerAd(const std::string& action) {
    if (action == "on") ShowAdvert("showBannerView");
    // Hiding uses the silent Call: without the plug-in there is no banner to hide. Actions other
    // than "on" and "off" do nothing.
    if (action == "off") Call(_admobManagerInstance, "hideBannerView");
}

void AndroidManager::InterstitialAd(const std::string& action, Action onClosed) {
    if (action != "on") return;
    // Stored before the request goes out, so that the answer finds it. There is one slot: a second
    // request before the answer replaces the first callback.
    _interstitialAdClosed = std::move(onClosed);
    ShowAdvert("showInterstitial", {InterstitialUnit()});
}

void AndroidManager::RewardAd(const std::string& action, const std::string& type, RewardResult onClosed) {
    if (action != "on") return;
    _rewardAdCallback = std::move(onClosed);
    // The placement travels with the request. The callback later gets the text of the plug-in's
    // answer unchanged.
    ShowAdvert("showReward", {RewardUnit(), type});
}

float AndroidManager::GetBannerHeight() const {
    const Ref<Camera> camera = Camera::Main();
    // The orthographic size is half the height of the camera's view. Without a main camera the
    // height is 0.
    return camera ? GetBannerHeight(camera->orthographicSize, Screen::Size().y) : 0;
}

float AndroidManager::GetBannerHeight(float unitHeight, float screenHeight) const {
    // Twice the half height is the whole view, of which the banner takes its share of the pixels.
    // With unitHeight 5, a banner of 150 pixels and a screen of 1500, this is 2 * 5 * 150 / 1500 =
    // 1 unit. The screen height must not be 0.
    return 2 * unitHeight * static_cast<float>(_bannerPixelHeight) / screenHeight;
}

void AndroidManager::SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                                  float duration, float renewTime, bool isTest) {
    // The plug-in gets the whole notification as a single JSON string, not as six arguments.
    const std::string json = JsonMap::ToText(PushData{key, title, contents, duration, renewTime, isTest});
    Log::Debug("Json Data >> {}", json);
    Call(_utilInstance, "setLocalPush", {json});
}

int AndroidManager::GetVersionCode() {
    // Without the plug-in, or if the answer is no int, the version is 0.
    const int version = Ask(_utilInstance, "getVersion", 0);
    Log::Debug("version : {}", version);
    return version;
}

// This and ShowIntroVideo log an error when the utility object is missing; the calls below them do
// nothing then.
void AndroidManager::OpenWebView(const std::string& url) { ShowView("openWebView", {url}); }
void AndroidManager::ShowIntroVideo() { ShowView("showIntroVideo"); }
void AndroidManager::MoreApp(const std::string& identifier) { Call(_utilInstance, "moreApp", {identifier}); }
void AndroidManager::ShowAppPage(const std::string& identifier) { Call(_utilInstance, "showAppPage", {identifier}); }
void AndroidManager::ShowAppPage() { Call(_utilInstance, "showAppPage"); }
void AndroidManager::ShowYoutube(const std::string& url) { Call(_utilInstance, "showYoutube", {url}); }
void AndroidManager::OpenWebAppView(const std::string& url) { Call(_utilInstance, "openWebAppView", {url}); }
void AndroidManager::ShowCompanyPage() { Call(_utilInstance, "showCompanyPage"); }
void AndroidManager::OpenSetting() { Call(_utilInstance, "openSetting"); }
void AndroidManager::GdprSetting() { Call(_admobManagerInstance, "gdprSetting"); }

bool AndroidManager::IsGdprSettingRequired() { return Ask(_admobManagerInstance, "isGdprSettingRequired", false); }
bool AndroidManager::IsWifiConnected() { return Ask(_utilInstance, "isWifiConnected", false); }
// The type is spelled out because "AOS" alone would make T a character pointer, which PluginValue
// cannot hold.
std::string AndroidManager::GetCountry() { return Ask<std::string>(_utilInstance, "getContury", "AOS"); }

void AndroidManager::Receive(std::string_view method, const std::string& argument) {
    // Logging is separate from handling: "OnAdBannerClicked" is merely logged, "OnInitAdmob" is
    // handled without a line here, and an unknown method falls through both.
    if (const auto line = ANSWER_LINES.find(method); line != ANSWER_LINES.end()) {
        Log::Debug("{}{}", line->second, argument);
    }
    if (method == "ShowConsentForm") {
        _isShowConsentForm = true;
    } else if (method == "OnInitAdmob") {
        OnInitAdmob();
    } else if (method == "OnSuccessAddBanner" || method == "BannerHeight" || method == "OnAdBannerOpen") {
        // Text that does not start with a number leaves the old height in place: "150" sets 150,
        // "abc" changes nothing.
        std::from_chars(argument.data(), argument.data() + argument.size(), _bannerPixelHeight);
    } else if (method == "OnFailedAddBanner") {
        // No banner is on screen, so layouts that ask for its height get 0.
        _bannerPixelHeight = 0;
    } else if (method == "ClosedInterstitial") {
        ClosedInterstitial();
    } else if (method == "RewardCallback") {
        RewardCallback(argument);
    } else if (method == "OnIntroVideoFinished") {
        introVideoEvent.Invoke();
    }
}

void AndroidManager::OnInitAdmob() {
    // The advert service has started, so the consent form no longer counts as shown.
    _isShowConsentForm = false;
    // The units are chosen at this moment. Ids that are still empty make these loads use the
    // sample units.
    Call(_admobManagerInstance, "addBanner", {BannerUnit()});
    Call(_admobManagerInstance, "loadInterstitial", {InterstitialUnit()});
    Call(_admobManagerInstance, "loadReward", {RewardUnit()});
}

// Both forget their callback before they run it, so that it may ask for the next advert.

void AndroidManager::ClosedInterstitial() {
    if (!_interstitialAdClosed) Log::Debug("_interstitialAdClosed event null");
    std::exchange(_interstitialAdClosed, {})();
}

void AndroidManager::RewardCallback(const std::string& result) {
    if (!_rewardAdCallback) Log::Debug("RewardCallback event null");
    std::exchange(_rewardAdCallback, {})(result);
}

}  // namespace Zelva
