/*
 * Runs a round of the jump game from set-up to result. Init copies the level and readies tower,
 * cat, UI and background; status changes then lead on to tutorial, countdown, play and success.
 * The cat reports back through SetStep after a landing and OnHit after a fall, and a burst
 * platform through Attack. The tower reads the level from this object, so it must be loaded before
 * SetUpPlay.
 */
#include "minigames/jump/jump_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "engine/render/camera.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/jump/jump_bg.h"
#include "minigames/jump/jump_platform_creator.h"
#include "minigames/jump/jump_player_controller.h"
#include "minigames/jump/jump_tutorial.h"
#include "minigames/jump/jump_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float START_DELAY = 1;
constexpr float CHEER_SECONDS = 3;

Vec2 ViewCentre() { return Camera::Main()->Object()->Position(); }

}  // namespace

REGISTER_COMPONENT(JumpGameManager);

void JumpGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("jumpTutorial", _jumpTutorial)("platformCreator", _platformCreator)("playerController", _playerController);
    fields("jumpUI", _jumpUI)("jumpBg", _jumpBg)("groundLife", _groundLife);
}

void JumpGameManager::SetThema() {
    Thema = TakeThema<JumpGameThema>(DGameKeyBundle::JumpThemaIndex);
    // The theme is the index, so the list needs an entry for each enum value; at() throws
    // otherwise.
    _groundLife.at(static_cast<size_t>(Thema))->SetActive(true);
}

void JumpGameManager::Init() {
    SetupGameResultData(GameArt::Themed("donut"));
    const auto tables = GameData::Instance();
    _level = tables->GetDBJumpGameData(LevelId(tables->DBJumpGameDataList().size()));
    // Rows count from 0: a table value of 20 makes row 19 the goal and gives 20 rows in all.
    --_level.step;
    SetUpPlay();

    if (NeedsTutorial()) {
        SetGameStatus(GAME_STATUS::TUTORIAL);
    } else {
        DCommon::DelayCallback(START_DELAY, {this, [this] { SetGameStatus(GAME_STATUS::START); }});
    }
}

void JumpGameManager::SetUpPlay() {
    _platformCreator->Init();
    _playerController->Init();
    _jumpUI->Init();
    _jumpBg->Init(Thema);
    _jumpUI->ShowInfo();
}

void JumpGameManager::Release() {
    // Empties the row list before Dispose destroys the objects it refers to.
    _platformCreator->Release();
    _playerController->Reset();
    _jumpUI->Release();
    Dispose();
    GameManager::Release();
}

void JumpGameManager::Dispose() { _platformCreator->Disepose(); }

void JumpGameManager::SetStep(int step) {
    // With goal row 19, landing there sets the gauge to exactly 1 and wins the round; lower rows
    // show their share of 19.
    const bool isGoal = step == _level.step;
    _jumpUI->SetGaugeValue(isGoal ? 1 : DCommon::GetPercent(static_cast<float>(step), static_cast<float>(_level.step)));
    if (isGoal) SetGameStatus(GAME_STATUS::SUCCESS);
}

void JumpGameManager::Attack(int row, int column) {
    JumpPlayerController& cat = *_playerController;
    // A burst hits the cat only while it stands there. In mid-jump its step and column are still
    // those of the platform it left, hence the IsJump test.
    if (!cat.IsJump() && cat.CurrentStep() == row && cat.CurrentColumn() == column) cat.OnHit();
}

void JumpGameManager::OnHit() {
    _jumpTutorial->Quit();
    if (!LoseLife()) SetGameStatus(GAME_STATUS::STOP);
}

Task JumpGameManager::GameTutorial() {
    co_await _jumpTutorial->Play();
    SetGameStatus(GAME_STATUS::START);
}

Task JumpGameManager::GameStart() {
    co_await Countdown(ViewCentre());
    Extension::Play("narr_kitten_50");
    _jumpUI->ShowGauge();
    SetGameStatus(GAME_STATUS::PLAY);
}

Task JumpGameManager::GameContinueAfterADS() {
    RegainLife();
    // The cat waits on its new platform, still in the bubble, through pause and countdown;
    // OnContinuePlay then pops it.
    _playerController->OnContinueReady();
    co_await Seconds(CONTINUE_PAUSE);
    co_await Countdown(ViewCentre());
    _playerController->OnContinuePlay();
    SetGameStatus(GAME_STATUS::PLAY);
}

Task JumpGameManager::GameRestart() {
    co_await CoverAndRelease();
    _jumpBg->Dispose();
    Camera::Main()->Object()->SetPosition({0, 0});
    Extension::Play("bgm_jump");
    // Not Init: theme and level copy stay as they are, and a new course is drawn from them.
    SetUpPlay();
    co_await UncoverAndStart();
}

Task JumpGameManager::GameCompleted() {
    GameSuccessSave();
    PlayEffect("jump/13_full_pop", ViewCentre(), "jump_2_particle");
    _jumpUI->Hide();
    co_await Seconds(CHEER_SECONDS);
    co_await GameManager::GameCompleted();
}

}  // namespace Tuvani::Velvetpaw
