/*
 * Turns touches into jumps for the run game: after ShowBtn a press on the panel and a press on the
 * arrow end in the same OnJump call. Init and Release leave the arrow at scale zero, so it stays
 * unseen until ShowBtn.
 */
#include "minigames/run/run_ui.h"

#include "engine/tween/tween.h"
#include "minigames/frame/hud/game_button.h"
#include "minigames/frame/hud/game_heart.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/run_game_manager.h"
#include "minigames/run/run_player_controller.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

void Jump() { RunGameManager::instance()->RunPlayerController()->OnJump(); }

}  // namespace

REGISTER_COMPONENT(RunUI);

void RunUI::Describe(Fields& fields) {
    GameCourseUI::Describe(fields);
    fields("panelBtn", _panelBtn)("arrowBtn", _arrowBtn);
}

void RunUI::Init() {
    GameCourseUI::Init();
    RemoveListeners();
    _arrowBtn->Object()->SetLocalScale(0);
}

void RunUI::Release() {
    GameCourseUI::Release();
    _gameHeart->Init();
    _arrowBtn->scaleTarget->SetLocalScale(0);
}

void RunUI::RemoveListeners() {
    _panelBtn->Release();
    _arrowBtn->Release();
}

void RunUI::ShowBtn() {
    // Comes first so that a repeated call does not stack a second jump handler on the panel.
    RemoveListeners();
    _panelBtn->onPress.Add(this, [] { Jump(); });
    _arrowBtn->SetEnabled(false);
    _arrowBtn->Object()->SetLocalScale(1);
    // The arrow takes presses only when it is fully grown; until then the panel already answers.
    GameButton::Grow(_arrowBtn).OnComplete(this, [this] { GameButton::Enable(_arrowBtn, {this, [] { Jump(); }}); });
}

void RunUI::HideJumpBtn() {
    GameButton::Disable(_arrowBtn);
    GameButton::Shrink(_arrowBtn);
}

void RunUI::OnGaugePlay() {
    const auto course = RunGameManager::instance()->RunObjectCreator();
    _gauge->GetComponent<GameGaugeWidth>()->OnGuadePlay([course] { return course->GetCurrentLegnth(); });
}

}  // namespace Tuvani::Velvetpaw::RunGame
