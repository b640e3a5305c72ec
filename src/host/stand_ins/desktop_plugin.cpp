/*
 * Answers the game's plug-in calls on the desktop. Call picks the behaviour by method name and
 * either returns a value or sends a message back through Answer. The intro video and rewarded
 * adverts answer when their card ends, while the adverts' init and interstitials answer within the
 * call. Utility methods without a behaviour of their own are passed on to the log.
 */
#include "host/stand_ins/desktop_plugin.h"

#include "engine/settings/settings.h"
#include "host/stand_ins/overlays.h"
#include "services/platform/device.h"
#include "services/plugin/android_manager.h"

namespace host {
namespace {

using namespace Zelva;

constexpr int VERSION_CODE = 1;

void Answer(std::string method, std::string argument = {}) {
    Plugin::SendMessage(AndroidManager::OBJECT_NAME, std::move(method), std::move(argument));
}

// With no arguments the index wraps round to the largest size and at() throws; std::get throws
// when the last argument is not text.
const std::string& LastText(const PluginArguments& arguments) {
    return std::get<std::string>(arguments.at(arguments.size() - 1));
}

}  // namespace

PluginValue LoggingPluginObject::Call(std::string_view method, const PluginArguments& arguments) {
    std::vector<std::string> texts;
    // Only text is logged: "a", 3, "b" comes out as "a, b".
    for (const PluginValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) texts.push_back(*text);
    }
    Log::Info("Plug-in: {}({})", method, fmt::join(texts, ", "));
    return {};
}

PluginValue DesktopUtil::Call(std::string_view method, const PluginArguments& arguments) {
    if (method == "init") return {};
    if (method == "getVersion") return static_cast<int>(Settings::GetNumber("app.versionCode", VERSION_CODE));
    if (method == "isWifiConnected") return Device::IsNetworkReachable();
    if (method == "showIntroVideo") {
        TimedCard::Show("Host/IntroCard", {this, [] { Answer("OnIntroVideoFinished"); }});
    } else if (method == "openWebView" || method == "openWebAppView" || method == "showYoutube") {
        OpenPage(LastText(arguments));
    } else {
        LoggingPluginObject::Call(method, arguments);
    }
    return {};
}

void DesktopUtil::OpenPage(const std::string& url) {
    if (_page) return;
    _page = TextPanel::Show(url);
    // An address without a page of its own, or without a usable translation, goes to the browser.
    if (!_page) Device::OpenUrl(url);
}

PluginValue DesktopAdverts::Call(std::string_view method, const PluginArguments& arguments) {
    if (method == "isGdprSettingRequired") return false;
    if (method == "init") Answer("OnInitAdmob");
    if (method == "showInterstitial") Answer("ClosedInterstitial");
    if (method == "showReward") ShowReward(LastText(arguments));
    return {};
}

// The bridge waits only for its latest request, so a second one takes over the card that is up.
void DesktopAdverts::ShowReward(const std::string& placement) {
    // The new placement is stored even when a card is already up: "a" followed by "b" shows one
    // card, which answers for "b".
    if (std::exchange(_placement, placement)) return;
    const auto answer = [this] {
        Answer("RewardCallback", Result());
        _placement.reset();
    };
    TimedCard::Show("Host/AdvertCard", {this, answer});
}

std::string DesktopAdverts::Result() const {
    // A reward is reported as the placement's own name, so _placement may be reset only after this
    // has run.
    if (outcome == AdvertOutcome::Reward) return *_placement;
    return outcome == AdvertOutcome::Close ? "close" : "fail";
}

}  // namespace host
