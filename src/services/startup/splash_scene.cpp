/*
 * Runs start-up along two paths that meet in TryToLeave. One waits for the minimum display time;
 * the other goes from the connection check to the server's start-up answer, the language pack and
 * the gates. Each sets its own flag and then calls TryToLeave, so whichever finishes last leaves
 * the scene, by way of the consent popup if that is needed. A failure or a closed gate leaves the
 * second flag unset, which keeps the scene here behind its popup.
 */
#include "services/startup/splash_scene.h"

#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/json/json_map.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/privacy_policy_scene.h"
#include "services/localize/localize_resource_manager.h"
#include "services/localize/translated.h"
#include "services/plugin/native_manager.h"
#include "services/popup/popup_manager.h"
#include "services/server/server_manager.h"
#include "services/startup/check_internet_connect.h"
#include "services/startup/startup_gates.h"

namespace Zelva {
namespace {

constexpr float MINIMUM_SECONDS = 2;

// Channels run from 0 to 255 and are scaled to 0 to 1, so 51 becomes 0.2. An alpha left at its
// default of 0 is fully transparent.
struct ColorData {
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    int r = 0, g = 0, b = 0, a = 0;
};
BOOST_DESCRIBE_STRUCT(ColorData, (), (r, g, b, a))

struct LoadingBarData {
    ColorData background;
    ColorData bar;
};
BOOST_DESCRIBE_STRUCT(LoadingBarData, (), (background, bar))

PopupExtension& Popups() { return PopupManager::Instance()->GetExtension(); }

void ShowFailure(const std::string& title, const std::string& buttonText) {
    Popups().CreateRPCExceptionOrNull(title, buttonText, {WholeRun(), Application::Quit})->SetActiveExitButton(false);
}

void ShowMaintenance(const Server::MaintenanceInfo& window) {
    const std::string title = StartupGates::FormatMaintenanceEnd(Translated("maintenance"), window.end_date);
    Popups()
        .CreateServiceExceptionOrNull(title, Translated("confirm"), {WholeRun(), Application::Quit})
        ->SetActiveExitButton(false);
}

void ShowForcedUpdate(const std::string& storeLink) {
    // The link is captured by copy because the button is pressed after this function has returned.
    const auto goToStore = [storeLink] {
        Log::Debug("Leaving for the store's newer version");
        Device::OpenUrl(storeLink);
        Application::Quit();
    };
    Popups()
        .CreateNotificationOrNull(Translated("update_latest"), Translated("confirm"), {WholeRun(), goToStore})
        ->SetActiveExitButton(false);
}

void ScheduleLocalPushes(const std::vector<Server::LocalPush>& pushes) {
    for (const Server::LocalPush& push : pushes) {
        // An empty key or "0" marks an entry that is not to be scheduled.
        if (push.tbl_key.empty() || push.tbl_key == "0") continue;
        NativeManager::NativeBridge()->SetLocalPush(push.tbl_key, push.title, push.text, push.duration, push.renew_time,
                                                    false);
    }
}

// All three must hold: the server asks for consent, the player has not agreed on this device yet,
// and the plug-in's GDPR setting is not required, so that a player is not asked in both ways.
bool NeedsConsent() {
    return ServerManager::Instance()->InitData().personalInfoGet == 1 && Prefs::GetInt(PrivacyPolicyScene::Id) == 0 &&
           !NativeManager::NativeBridge()->IsGdprSettingRequired();
}

}  // namespace

REGISTER_COMPONENT(SplashScene);

void SplashScene::Describe(Fields& fields) {
    fields("bg", _bg)("loadingBar", _loadingBar)("nextScene", _nextScene);
    fields("loadingbarBack", _loadingbarBack)("loadingbarFront", _loadingbarFront);
}

void SplashScene::Awake() {
    InitLoadingBar();
    _bg->picture = Picture::Load("CommonScene/splash");
    ServerManager::Instance()->ShowLog = Device::IsDevelopmentBuild();
    FirebaseManager::Instance()->GameEntry("splash");
    Run(WaitMinimumTime());
    // The listener is attached in Awake because CheckInternetConnect begins its check in Start.
    // With no addresses to ask, the event is raised without waiting for any reply, and a listener
    // added later could miss it.
    GetComponent<CheckInternetConnect>()->onInternetConnectChecked.Add(this, [this] { Run(RequestStartUp()); });
}

void SplashScene::InitLoadingBar() {
    const auto colors = JsonMap::FromText<LoadingBarData>(Resources::Text("CommonScene/loadingbar_data").value());
    _loadingbarBack->color = colors.background.ToColor();
    _loadingbarFront->color = colors.bar.ToColor();
    _loadingBar->maxValue = 1;
    _loadingBar->SetValue(0);
}

// If the pack is ready after 1 second, the scene leaves at 2. If it takes 5, this call to
// TryToLeave does nothing and the one in OnPackLoaded leaves.
Task SplashScene::WaitMinimumTime() {
    co_await Seconds(MINIMUM_SECONDS);
    _isStart = true;
    TryToLeave();
}

Task SplashScene::RequestStartUp() {
    const auto server = ServerManager::Instance();
    // The callback just records that an answer came. It may arrive while the consent form is still
    // open: the flag keeps it, and the second wait below then ends at once.
    server->InitRequest({this, [this] { _hasAnswer = true; }});
    co_await Until([] { return !NativeManager::NativeBridge()->IsShowConsentForm(); });
    co_await Until([this] { return _hasAnswer; });

    // The callback tells nothing about success, so the stored response is checked before the pack
    // is loaded.
    if (!server->initResponse || !server->initResponse->Succeeded()) {
        ShowFailure(DefaultString("unknown_error"), DefaultString("confirm"));
        co_return;
    }
    LocalizeResourceManager::Instance()->LoadBundleProcess(
        {this, [this](float progress) { _loadingBar->SetValue(progress); }}, {this, &SplashScene::OnPackLoaded});
}

void SplashScene::OnPackLoaded(bool succeeded, const bundleRequestError& error) {
    // The bar goes away on success and on failure alike, before any popup opens.
    _loadingbarBack->SetEnabled(false);
    _loadingbarFront->SetEnabled(false);
    if (!succeeded) {
        const std::string reason = error.GetErrorStringOrEmpty();
        return ShowFailure(reason.empty() ? bundleRequestError::GetDefaultError() : reason, "confirm");
    }
    // The texts come before the gates because the gates' popups use translated strings.
    LocalizeResourceManager::Instance()->LoadTextDataFromBundle(LocalizeResourceManager::GAME_TEXTS);
    if (!PassGates()) return;
    // Set after the gates have passed, so the timer's call to TryToLeave cannot get round a
    // maintenance or update popup.
    _isBundleLoading = true;
    TryToLeave();
}

// Maintenance is tested first, so a player who also needs an update sees one popup, not two. Local
// pushes are scheduled once both gates are open; with local data the early return skips them as
// well.
bool SplashScene::PassGates() {
    const auto server = ServerManager::Instance();
    if (server->isUseLocalData) return true;  // an old answer must not lock a child out

    const Server::InitData& data = server->InitData();
    if (StartupGates::IsUnderMaintenance(data.init, server->CurrentTimeMS())) {
        ShowMaintenance(data.init.maintenance_info);
        return false;
    }
    const int versionCode = NativeManager::NativeBridge()->GetVersionCode();
    if (StartupGates::NeedsUpdate(data.init, versionCode, ServerManager::AppVersion())) {
        ShowForcedUpdate(data.init.store_link);
        return false;
    }
    ScheduleLocalPushes(data.localpush);
    return true;
}

void SplashScene::TryToLeave() {
    // Whichever path finishes first stops here, because the other's flag is still false.
    if (!_isStart || !_isBundleLoading) return;
    if (NeedsConsent()) return AskForConsent();
    Scenes::Load(_nextScene);
}

void SplashScene::AskForConsent() {
    const Server::InitData& data = ServerManager::Instance()->InitData();
    // The text is a run-time format pattern in which {0} is the service address and {1} the
    // privacy address.
    const std::string terms = fmt::format(fmt::runtime(DefaultString("terms")), data.service_url, data.privacy_url);
    const auto agree = [this] {
        PopupManager::Instance()->DestroyPopup();
        Scenes::Load(_nextScene);
        // Stored on agreement alone, so a player who quits at this popup is asked again at the
        // next start.
        Prefs::SetInt(PrivacyPolicyScene::Id, 1);
        FirebaseManager::Instance()->GameEntry("privacy_agree");
    };
    Popups()
        .CreatePrivacyPolicyOrNull(DefaultString("notice"), terms, DefaultString("confirm"), {this, agree})
        ->SetActiveExitButton(false);
}

}  // namespace Zelva
