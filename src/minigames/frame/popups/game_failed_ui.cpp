/*
 * Reports the loss, shows the score and turns a button press into the next step. Init clears old
 * listeners, OnOpened adds new ones once the popup is up, and Choose removes them and hands the
 * chosen step to Close, which runs it at the end.
 */
#include "foundation/buttons/custom_ui_button.h"
#include "minigames/frame/game_manager.h"
#include "minigames/frame/popups/game_popup_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// After a lost game: home, or once more. Its coins are shown but not paid.
class GameFailedUI : public GameScorePopupUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void OnOpened();
    void RemoveListeners();
    void Choose(Action whenClosed);
    // Shares the back button's path, which stops the scene's steps, tells the manager to leave and
    // loads the world. While a scene is already loading it does nothing.
    void GoHome() { DSceneControl::CurrentSceneBase()->GetComponent<GameScene>()->OnBackClick(); }
    // The new status starts the restart step immediately, so this runs only as the action after
    // closing.
    void Retry() { GameManager::Instance()->SetGameStatus(GAME_STATUS::RESTART); }

    Ref<DCustomUIButton> _homeBtn;
    Ref<DCustomUIButton> _retryBtn;
};

REGISTER_COMPONENT(GameFailedUI);

void GameFailedUI::Describe(Fields& fields) {
    GameScorePopupUI::Describe(fields);
    fields("homeBtn", _homeBtn)("retryBtn", _retryBtn);
}

void GameFailedUI::Init() {
    ReportGameEvent("_lose");
    ShowScore(Outcome::Failed);
    SetupCat("tears");
    RemoveListeners();
    Extension::Play("game_popup_cat_re_02");
    Extension::Play("game_popup_again_02");
    Show({}, {this, &GameFailedUI::OnOpened});
}

void GameFailedUI::OnOpened() {
    Extension::Play("narr_kitten_41");
    _homeBtn->onComplete.Add(this, [this] { Choose({this, &GameFailedUI::GoHome}); });
    _retryBtn->onComplete.Add(this, [this] { Choose({this, &GameFailedUI::Retry}); });
}

void GameFailedUI::RemoveListeners() {
    _homeBtn->onComplete.RemoveAll();
    _retryBtn->onComplete.RemoveAll();
}

void GameFailedUI::Choose(Action whenClosed) {
    Extension::Play("game_popup_button");
    RemoveListeners();  // the other button too, which can be reached while the popup shrinks
    Close({}, whenClosed);
}

}  // namespace Tuvani::Velvetpaw
