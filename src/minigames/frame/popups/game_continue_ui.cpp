/*
 * Takes the popup from its opening to one of two ends. Init shows it without listeners, OnOpened
 * adds them, and either way out removes them before closing. A watched advert then sets CONTINUE,
 * while declining goes through GiveUp, where the rhythm game first gets GameQuit and a pause.
 */
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/common/tween_presets.h"
#include "hud/base/ui_user_input.h"
#include "hud/ui_manager.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/popups/game_popup_ui.h"
#include "services/adverts/d_utility.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// After the last life: an advert buys one more, and declining leads to the failed popup.
class GameContinueUI : public GamePopupUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    static constexpr float RHYTHM_ENDING_SECONDS = 2;

    void OnOpened();
    void RemoveListeners();
    void OnAdvert();
    void OnAdvertWatched();
    void OnDecline();
    static void PlayButtonSound();
    static void GiveUp();

    Ref<DCustomUIButton> _adsBtn;
};

REGISTER_COMPONENT(GameContinueUI);

void GameContinueUI::Describe(Fields& fields) {
    GamePopupUI::Describe(fields);
    fields("adsBtn", _adsBtn);
}

void GameContinueUI::Init() {
    SetupCat("twinkle");
    // A popup from the pool may still carry listeners from its last showing, which would act
    // before it has opened, or twice.
    RemoveListeners();
    Tween::Kill(_closeBtn->Object());
    _closeBtn->Object()->SetLocalScale(1);  // from the pool, it may still be pressed in
    Extension::Play("game_popup_again_01");
    Show({}, {this, &GameContinueUI::OnOpened});
}

void GameContinueUI::OnOpened() {
    Extension::Play("game_popup_cat_re");
    _adsBtn->onComplete.Add(this, &GameContinueUI::OnAdvert);
    _closeBtn->onCompleted.Add(this, &GameContinueUI::OnDecline);
}

void GameContinueUI::RemoveListeners() {
    _adsBtn->onComplete.RemoveAll();
    _closeBtn->onCompleted.RemoveAll();
}

// Also cuts off the sound that OnOpened started, which would otherwise run on into the advert or
// the next popup.
void GameContinueUI::PlayButtonSound() {
    Extension::Play("game_popup_button");
    Extension::Stop("game_popup_cat_re");
}

void GameContinueUI::OnAdvert() {
    PlayButtonSound();
    // The listeners stay until OnAdvertWatched runs; without that call the popup remains open with
    // both choices.
    DUtility::Instance()->ShowReward("gamecontinue", {this, &GameContinueUI::OnAdvertWatched});
}

void GameContinueUI::OnAdvertWatched() {
    RemoveListeners();
    // CONTINUE starts the manager's pause and countdown at once, so it waits until the popup has
    // closed.
    Close({}, {this, [] {
                   ReportGameEvent("_reward");
                   GameManager::Instance()->SetGameStatus(GAME_STATUS::CONTINUE);
               }});
}

void GameContinueUI::OnDecline() {
    RemoveListeners();
    PlayButtonSound();
    Close({}, {this, [] { GiveUp(); }});
}

void GameContinueUI::GiveUp() {
    // Bound to the UIManager and not to this popup, which has closed by the time it runs, in the
    // rhythm game two seconds before.
    const Action showFailed(UIManager::Instance(), [] { UIManager::Instance()->ShowGameFailedUI(); });
    if (GameScene::GameInfoData().GameType != GAME_TYPE::rhythm) return showFailed();
    GameManager::Instance()->GameQuit();
    DCommon::DelayCallback(RHYTHM_ENDING_SECONDS, showFailed);
}

}  // namespace Tuvani::Velvetpaw
