/*
 * Runs rewarded adverts and shows the popups for a failed advert or a lost connection. ShowReward
 * mutes the game, requests the advert and, when the answer comes, sets the volumes to 1 before it
 * picks the callback to run.
 */
#include "services/adverts/d_utility.h"

#include "engine/core/application.h"
#include "services/adverts/admob_controller.h"
#include "services/localize/translated.h"
#include "services/platform/device.h"
#include "services/popup/popup_manager.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

constexpr int CAMERA_CHANGE_FRAMES = 10;

void SetAllVolumes(float volume) {
    SoundManager::Instance()->SetDefaultVolume(volume, volume, volume, volume);
    SoundManager::Instance()->ChangeVolume(volume, volume, volume, volume);
}

}  // namespace

REGISTER_COMPONENT(DUtility);

void DUtility::ShowReward(const std::string& message, Action oncompleted, Action onfailed, Action onclosed) {
    // The message and callbacks are captured by copy, since the answer may arrive after ShowReward
    // has returned and its parameters are gone.
    const auto onAnswer = [=, this](const std::string& answer) {
        SetAllVolumes(1);
        // Success is the placement's own name sent back: for "coin", the answer "coin" runs
        // oncompleted, while "fail" and "close" run the other two. Any other text only brings the
        // sound back.
        if (answer == message) {
            oncompleted();
        } else if (answer == "fail") {
            onfailed();
            ShowAdvertUnavailable();
        } else if (answer == "close") {
            onclosed();
        }
    };
    SetAllVolumes(0);
    AdmobController::ShowRewardAds(message, {this, onAnswer});
}

void DUtility::ShowAdvertUnavailable() {
    const Ref<PopupBase> popup = PopupManager::Instance()->CreatePopup(EType::Exception);
    if (!popup) return;
    popup->SetTitleText(Translated("not_available"));
    popup->SetButton1Text(Translated("confirm"));
    popup->AddListenerButton1({this, [] { PopupManager::Instance()->DestroyPopup(); }});
}

bool DUtility::IsInternetConnect() const { return Device::IsNetworkReachable(); }

void DUtility::InternetErrorPopup() {
    Stream::AfterFrames(this, CAMERA_CHANGE_FRAMES, [] { PopupManager::Instance()->SetCanvasCameraChange(); });
    const Ref<PopupBase> popup = PopupManager::Instance()->GetExtension().CreateInternetExceptionOrNull(
        DefaultString("internet_error"), DefaultString("confirm"), {this, [] { Application::Quit(); }});
    if (popup) popup->SetActiveExitButton(false);
}

}  // namespace Zelva
