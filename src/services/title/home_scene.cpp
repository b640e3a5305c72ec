/*
 * Sets up the home screen and then leads the player through a chain of popups: the notice, the
 * affiliate events, an app advert and the review prompt. A step that has nothing to show passes
 * straight on; otherwise the next one starts when the popup is destroyed. When there is a start-up
 * answer, the hidden block is active from the start of the chain until its last step switches it
 * off. The side adverts are set up apart from this chain and may ask the server for missing data
 * once more.
 */
#include "services/title/home_scene.h"

#include "engine/core/application.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/analytics/firebase_manager.h"
#include "services/localize/translated.h"
#include "services/more_apps/side_ads.h"
#include "services/plugin/native_manager.h"
#include "services/popup/kinds/setting.h"
#include "services/popup/popup_manager.h"
#include "services/server/server_manager.h"
#include "services/title/popup_schedule.h"
#include "services/title/review_prompt.h"

namespace Zelva {
namespace {

PopupExtension& Popups() { return PopupManager::Instance()->GetExtension(); }
void CloseTopPopup() { PopupManager::Instance()->DestroyPopup(); }
const Server::InitData& StartUpData() { return ServerManager::Instance()->InitData(); }

}  // namespace

REGISTER_COMPONENT(HomeScene);

void HomeScene::Describe(Fields& fields) {
    fields("bg", _bg)("bgSpine", _bgSpine)("playImage", _playImage)("sideAds", _sideAds)("hiddenBlock", _hiddenBlock);
    fields("playButton", _playButton)("settingButton", _settingButton)("backButton", _backButton);
    fields("nextSceneName", _nextSceneName);
}

void HomeScene::OnEnable() {
    _listeners += _playButton->onClick.Add(this, &HomeScene::OnButtonPlay);
    _listeners += _settingButton->onClick.Add(this, &HomeScene::OnButtonSetting);
    _listeners += _backButton->onComplete.Add(this, &HomeScene::OnButtonBack);
}

void HomeScene::Start() {
    InitHomeResources();
    InitSideAds(/*canRetry=*/true);
    InitNotice();
    ServerManager::Instance()->LogShowRequest({.home = 1});
    Tween::Scale(_playButton->Object(), BUTTON_LOOP_SCALE, BUTTON_LOOP_INTERVAL)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void HomeScene::InitHomeResources() {
    _bg->picture = Picture::Load("CommonScene/home_back");
    _playImage->picture = Picture::Load("CommonScene/button_start");
    _bgSpine->SetData("CommonScene/home_spine/home_SkeletonData");
}

// The first call may send one new request, whose callback comes back here with canRetry false. If
// the data is still missing then, the panel stays hidden and nothing more is asked.
void HomeScene::InitSideAds(bool canRetry) {
    const auto server = ServerManager::Instance();
    if (!server->HasInitData()) {
        _sideAds->Object()->SetActive(false);
        if (!canRetry) return;
        server->ShowLog = true;
        server->InitRequest({this, [this] { InitSideAds(/*canRetry=*/false); }});
        return;
    }
    const Server::InitData& data = server->InitData();
    const auto& switches = data.init.use_mores;
    if (!switches) return;
    // One switch that is on is enough to fill the panel; which parts to show is left to the panel,
    // which gets all the switches.
    if (switches->youtube != 0 || switches->home_apps != 0 || switches->more_apps != 0) {
        _sideAds->Init(*switches, data.youtube, data.apps);
    } else {
        Log::Debug("홈화면 좌측 젤바광고 비활성화");
        _sideAds->Object()->SetActive(false);
    }
}

void HomeScene::InitNotice() {
    _hiddenBlock->SetActive(ServerManager::Instance()->initResponse.has_value());
    const Server::NoticeInfo& notice = StartUpData().init.notice_info;
    // With no notice due, the chain goes on at once.
    if (!PopupSchedule::IsShowNoticePopup(notice)) return InitAffiliate();

    // Marked on showing, not on closing, so a notice that is open when the game is quit still
    // counts as shown.
    PopupSchedule::MarkNoticeShown();
    const auto popup = Popups().CreateNotificationOrNull(notice.text, Translated("confirm"), {this, CloseTopPopup});
    popup->SetActiveExitButton(false);
    // The chain hangs on the popup's destruction, not on its button, so it goes on however the
    // popup is closed.
    popup->onDestroyed.Add(this, &HomeScene::InitAffiliate);
}

void HomeScene::InitAffiliate() {
    Run(CShowAffiliatePopup(PopupSchedule::GetShowAffiliateList(StartUpData().init.event_info)));
}

// The list is taken by value so that the coroutine owns it across its waits; a reference to the
// caller's temporary would dangle.
Task HomeScene::CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events) {
    for (const Server::AffiliateEvent& event : events) {
        // Reset before the download starts, since its callback opens the popup that will set the
        // flag again. With two events, the second picture is requested after the first popup is
        // gone.
        _isAffiliateClosed = false;
        ServerManager::Instance()->DownloadSprite(
            event.img_url, {this, [this, event](Picture sprite) { OpenAffiliatePopup(event, sprite); }});
        PopupSchedule::MarkAffiliateShown(event);
        co_await Until([this] { return _isAffiliateClosed; });
    }
    InitFrontAd();
}

void HomeScene::OpenAffiliatePopup(const Server::AffiliateEvent& event, Picture sprite) {
    ServerManager::Instance()->LogEventRequest(event.event_name, "show");
    // The event is copied because the button may be pressed long after the download's callback has
    // ended. Closing the popup here also sets the flag that the loop in CShowAffiliatePopup waits
    // for.
    const auto visit = [event] {
        Device::OpenUrl(event.event_link);
        CloseTopPopup();
        ServerManager::Instance()->LogEventRequest(event.event_name, "click");
    };
    const auto popup = Popups().CreateAffiliateOrNull(sprite, event.btn_text, {this, visit});
    popup->onDestroyed.Add(this, [this] { _isAffiliateClosed = true; });
}

void HomeScene::InitFrontAd() {
    const auto app = PopupSchedule::TakeAppPopup(StartUpData());
    // Without an app to advertise, the chain skips to its last step.
    app ? ShowZelvaAppPopup(*app) : InitReviewInduce();
}

void HomeScene::ShowZelvaAppPopup(const Server::Popup& app) {
    Log::Debug("{} >> PopUp PackageName : {} , Img URL : {} , PopupTitle : {}", Object()->Name(), app.package_name,
               app.img_url, app.img_text);
    // The callback holds its own copy of the app, as the picture arrives later.
    ServerManager::Instance()->DownloadSprite(app.img_url,
                                              {this, [this, app](Picture sprite) { OpenZelvaAppPopup(app, sprite); }});
    Log::Debug(">>>> Show PopUp ResetTime : {}", StartUpData().init.reset_popup);
    // Marked when the picture is requested, so a download that fails uses up this showing too.
    PopupSchedule::MarkAppPopupShown(StartUpData().init);
}

void HomeScene::OpenZelvaAppPopup(const Server::Popup& app, Picture sprite) {
    // The player may have pressed play during the download. No popup is opened over a scene that
    // is being left, and the chain ends here.
    if (_isMovingToNextScene) return;
    // A missing picture must still lead to the last step, or the hidden block would stay active.
    if (!sprite) return InitReviewInduce();

    ServerManager::Instance()->LogShowRequest({.popup = 1}, app.package_name);
    const auto visit = [package = app.package_name] {
        NativeManager::NativeBridge()->ShowAppPage(package);
        CloseTopPopup();
        FirebaseManager::Instance()->GameEntry("popup_store");
        ServerManager::Instance()->LogClickRequest({.popup = 1}, package);
    };
    const auto popup =
        Popups().CreateAdvertisementOrNull(sprite, app.img_text, Translated("goto_store"), {this, visit});
    popup->SetExitButton({this, [] { FirebaseManager::Instance()->GameEntry("popup_close"); }});
    // Visiting the store and closing the popup both destroy it, so either way the review step
    // follows.
    popup->onDestroyed.Add(this, &HomeScene::InitReviewInduce);
}

// The end of the chain: the block is lifted before the player may be asked for a review.
void HomeScene::InitReviewInduce() {
    _hiddenBlock->SetActive(false);
    ReviewPrompt::AskIfDue();
}

void HomeScene::OnButtonPlay() {
    FirebaseManager::Instance()->GameEntry("home_start");
    // Read by OpenZelvaAppPopup when a picture arrives late.
    _isMovingToNextScene = true;
    Scenes::Load(_nextSceneName);
}

void HomeScene::OnButtonSetting() {
    const auto rate = [this](Ref<PopupBase> settings) {
        // The review's answer may come late, when another popup is on top.
        const auto closeSettings = [settings] {
            // CloseTopPopup takes no target, so the settings popup must still exist and be on top,
            // or a different popup would be closed.
            if (settings && PopupManager::Instance()->Top() == settings) CloseTopPopup();
        };
        ReviewPrompt::ShowReviewStarPopup({this, closeSettings});
    };
    const auto showPrivacy = [] { NativeManager::NativeBridge()->OpenWebView(StartUpData().privacy_url); };
    const auto showConsent = [] { NativeManager::NativeBridge()->GdprSetting(); };

    _settingPopup =
        Popups().CreateSettingOrNull(Translated("review"), Translated("privacypolicy"), "GDPR", {this, rate},
                                     {this, showPrivacy}, {this, showConsent}, ReviewPrompt::TRACK,
                                     /*canRewind=*/true);
    // The consent button is shown just where the plug-in requires the GDPR setting. The popup has
    // to exist first, as the button belongs to its Setting component.
    const bool hasConsentForm = NativeManager::NativeBridge()->IsGdprSettingRequired();
    _settingPopup->GetComponent<Setting>()->GdprSettingButtonSetActive(hasConsentForm);
}

void HomeScene::OnButtonBack() {
    Log::Debug("OnButtonBack");
    // The back button merely opens the question; the game quits when the player confirms.
    Popups().CreateAppExitOrNull(Translated("exit_app"), Translated("confirm"), {this, Application::Quit});
}

}  // namespace Zelva
