/*
 * Runs the motion game from set-up to result by steering the cat, the monsters, the stroke input
 * and the gauge. The status set here marks the change from one phase to the next, and in play
 * drawing is switched on after a countdown. A finished stroke goes first to the monsters and then
 * to the cat; kills and hits come back through EnemyKill and OnHit. Kills and landed stars are
 * counted apart, and the kills are measured against the level row that Init looks up.
 */
#include "minigames/motion/motion_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "minigames/frame/game_art.h"
#include "minigames/motion/motion_bg.h"
#include "minigames/motion/motion_enemy_creator.h"
#include "minigames/motion/motion_engine.h"
#include "minigames/motion/motion_player_controller.h"
#include "minigames/motion/motion_tutorial.h"
#include "minigames/motion/motion_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int COINS_A_BOSS = 5;
constexpr float OFF_CENTRE_X = -1;
constexpr float SECONDS_BEFORE_CHEER = 1;
constexpr float CHEER_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(MotionGameManager);

void MotionGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("motionEnemyCreator", _motionEnemyCreator)("motionEngine", _motionEngine)("player", _player);
    fields("motionUI", _motionUI)("motionBg", _motionBg)("tutorial", _tutorial);
}

void MotionGameManager::SetThema() { Thema = TakeThema<MotionGameThema>(DGameKeyBundle::MotionThemaIndex); }

void MotionGameManager::Init() {
    SetupGameResultData(GameArt::Named(fmt::format("popup_{}", Thema)));
    const auto tables = GameData::Instance();
    // The row is fetched before the parts are set up, because the engine takes its shape weights
    // from it and the gauge its goal.
    _level = tables->GetDBMotionData(LevelId(tables->DBMotionGameList().size()));
    _motionUI->Init();
    _motionEngine->Init();
    _motionBg->Init();
    StartOrTeach();
}

void MotionGameManager::Release() {
    _killcount = _fillcount = 0;
    _motionEngine->Release();
    _motionEnemyCreator->Release();
    _motionUI->Release();
    _tutorial->Release();
    GameManager::Release();
}

void MotionGameManager::Quit() { _tutorial->Quit(); }

Task MotionGameManager::GameTutorial() {
    co_await _tutorial->CoPlay();
    SetGameStatus(GAME_STATUS::START);
}

Task MotionGameManager::GameStart() {
    // A cat that the tutorial has walked to 0 stays put, while one that
    // MotionPlayerController::Init has placed at -10 is left of -1 and runs in first.
    if (_player->Object()->LocalPosition().x < OFF_CENTRE_X) {
        co_await _player->CoCenterMove();
        _player->TutorialIdle();
    }
    Extension::Play("bgm_motion");
    _motionUI->ShowInfo();
    co_await Countdown();

    Extension::Play("narr_kitten_66");
    _motionEngine->SetMotionEnable(true);
    _motionEnemyCreator->Init();
    _motionEnemyCreator->InitCreateEnemyAppear();
    _motionUI->ShowGauge();
    SetGameStatus(GAME_STATUS::PLAY);
}

Task MotionGameManager::GameContinueAfterADS() {
    RegainLife();
    _player->Idle();
    _motionEnemyCreator->EnemyIdle();
    _motionEnemyCreator->KnockBack();
    co_await Countdown();

    _motionEngine->SetMotionEnable(true);
    // After the last life the cat still counts as hit. Continue clears that, or later monsters
    // would cost nothing.
    _player->Continue();
    SetGameStatus(GAME_STATUS::PLAY);
    _motionEnemyCreator->Continue();
}

Task MotionGameManager::GameRestart() {
    co_await CoverAndRelease();
    _motionEngine->Init();
    _player->Init();
    _player->Idle();
    _motionUI->Init();
    co_await UncoverAndStart();
}

Task MotionGameManager::GameCompleted() {
    GameSuccessSave();
    co_await Seconds(SECONDS_BEFORE_CHEER);
    _player->Success();
    co_await Seconds(CHEER_SECONDS);
    co_await GameManager::GameCompleted();
}

void MotionGameManager::MotionReady() { _player->MotionReady(); }

void MotionGameManager::MotionCompleted(MOTION_STATUS status) {
    _motionEnemyCreator->MotionAttack(status);
    _player->MotionCompleted(status);
}

void MotionGameManager::EnemyKill() {
    GameResultData.ADDScore();
    // With a totalkill of 20, the first 19 kills return here and the twentieth ends the game.
    if (++_killcount < _level.totalkill) return;
    _motionEngine->SetMotionEnable(false);
    SetGameStatus(GAME_STATUS::SUCCESS);
    GameResultData.coin = _level.bosscount * COINS_A_BOSS;
}

// Counts stars that have landed, so the gauge can trail the kill count.
void MotionGameManager::SetFill() { _motionUI->SetValue(++_fillcount); }

void MotionGameManager::OnHit() {
    // With lives left, a hit only drops the present stroke and the game goes on.
    if (LoseLife()) return _motionEngine->LineCancel();
    _motionEngine->SetMotionEnable(false);
    _player->Fail();
    if (GAMESTATUS() != GAME_STATUS::SUCCESS) SetGameStatus(GAME_STATUS::STOP);
}

}  // namespace Tuvani::Velvetpaw
