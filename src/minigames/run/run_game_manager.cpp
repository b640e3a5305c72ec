/*
 * Leads the run from the first countdown to the goal and decides how fast the world moves. The
 * shared state is _gameSpeed, which RunBG watches: the cat changes it through SetGameSpeed, which
 * acts only during play, while the code here writes the field itself when play has stopped or is
 * about to start. Hits come in from the cat through OnHit and end in a short halt or in the end of
 * play. The tutorial leaves _gameSpeed alone and drives the scenery directly.
 */
#include "minigames/run/run_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/resolution/camera_auto_aspect.h"
#include "hud/base/ui_user_input.h"
#include "minigames/frame/game_art.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/run_bg.h"
#include "minigames/run/run_player_controller.h"
#include "minigames/run/run_ui.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

using RUN_STATUS = RunPlayerController::RUN_STATUS;

constexpr Vec2 ZOOM_CENTRE{-0.7f, 0};
constexpr float ZOOM = 0.9f;
constexpr float ZOOM_HOLD = 4;
constexpr float ZOOM_SECONDS = 0.5f;
constexpr int LESSON_HEIGHT_PIVOT = 3;
constexpr float LESSON_JELLY_REACH = 2.5f;
constexpr float LESSON_OBSTACLE_REACH = 3.5f;
constexpr float SECOND_JUMP_AFTER = 0.3f;
constexpr float GOAL_SECONDS = 2.8f;
constexpr float RUN_OUT_SECONDS = 3;
constexpr float STOP_AT_BOX = 3;
constexpr float STOP_PAST_GOAL = 4.8f;
constexpr float CHEER_SECONDS = 3;

}  // namespace

REGISTER_COMPONENT(RunGameManager);

void RunGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("bg", _bg)("runPlayerController", _runPlayerController)("runObjectCreator", _runObjectCreator);
    fields("hand", _hand)("fade", _fade)("tutorialBtn", _tutorialBtn)("runUI", _runUI);
    fields("hitwarning", _hitwarning)("endTransform", _endTransform)("box", _box);
}

void RunGameManager::SetThema() { _thema = TakeThema<RunGameThema>(DGameKeyBundle::RunThemaIndex); }

void RunGameManager::Init() {
    SetupGameResultData(GameArt::Themed("jelly"));
    StartRunning();
    if (!NeedsTutorial()) CameraZoomInOut();
    StartOrTeach();
}

void RunGameManager::StartRunning() {
    _bg->Init();
    _runPlayerController->Init();
    _gameSpeed = GameSpeedDefault;
}

void RunGameManager::CameraZoomInOut() {
    const Ref<Camera> camera = Camera::Main();
    const auto aspect = camera->GetComponent<CameraAutoAspect>();
    // The size is read before the zoom, as the way back needs it. The aspect component stays off
    // until that size is restored, 4.5 seconds later in all.
    const float size = camera->orthographicSize;
    aspect->SetEnabled(false);
    camera->Object()->SetLocalPosition(ZOOM_CENTRE);
    camera->orthographicSize = ZOOM * size;
    const auto zoomOut = [=] {
        Tween::LocalMove(camera->Object(), {0, 0}, ZOOM_SECONDS);
        Tween::OrthoSize(camera, size, ZOOM_SECONDS).OnComplete(aspect, [aspect] { aspect->SetEnabled(true); });
    };
    DCommon::DelayCallback(ZOOM_HOLD, {this, zoomOut});
}

Task RunGameManager::GameStart() {
    _runUI->Init();
    _runUI->ShowInfo();
    co_await _runObjectCreator->IPatternSetup();
    co_await _runObjectCreator->ICreatePatterns();
    co_await Countdown();
    Extension::Play("narr_kitten_47");
    _runUI->ShowBtn();
    _runUI->ShowGauge();
    _runUI->OnGaugePlay();
    // The stage runs alongside and is not awaited, so play begins at once. The handle is kept for
    // Release to stop it.
    _courseWatch = Run(_runObjectCreator->IPlayStage());
    SetGameStatus(GAME_STATUS::PLAY);
}

Task RunGameManager::GameTutorial() {
    const auto course = _runObjectCreator;
    const auto cat = _runPlayerController;
    _tutorialBtn->onPress.Add(cat, [cat] { cat->OnJump(); });

    const Vec2 high = course->f_heightPivots.at(LESSON_HEIGHT_PIVOT)->Position();
    const auto jelly = course->InstantiateItem(high, RUNOBJECT_TYPE::JELLY_SMALL, 0);
    const auto firstArrow = PointAt(jelly, 1.5f);
    co_await TeachJump(jelly, LESSON_JELLY_REACH, "narr_kitten_45");
    Destroy(firstArrow);

    const auto obstacle = course->InstantiateItem(course->f_obstaclePivot->Position(), RUNOBJECT_TYPE::OBSTACLE_BIG, 0);
    const auto secondArrow = PointAt(obstacle, 2.5f);
    co_await TeachJump(obstacle, LESSON_OBSTACLE_REACH, "narr_kitten_46");

    // By now the cat is in its first jump, with a count of 1, so a single press while it hangs
    // there makes 2 and ends the wait.
    co_await Seconds(SECOND_JUMP_AFTER);
    cat->Freeze(true);
    PauseForLesson(true);
    co_await Until([cat] { return cat->JumpCount() == 2; });
    cat->Freeze(false);
    PauseForLesson(false);
    _tutorialBtn->Object()->SetActive(false);
    Destroy(secondArrow);

    co_await Seconds(1);
    SetGameStatus(GAME_STATUS::START);
}

Ref<SceneObject> RunGameManager::PointAt(Ref<SceneObject> thing, float height) const {
    const auto arrow = Instantiate(_runObjectCreator->f_instance_guideArrow, thing);
    arrow->SetLocalPosition({0, height});
    return arrow;
}

Task RunGameManager::TeachJump(Ref<SceneObject> thing, float reach, std::string narration) {
    const Ref<SceneObject> cat = _runPlayerController->Object();
    co_await Until([=] { return Distance(thing->Position(), cat->Position()) < reach; });
    Extension::Play(narration);
    PauseForLesson(true);
    _tutorialBtn->Object()->SetActive(true);
    // This relies on the cat having landed since any earlier jump, as a leftover JUMP status would
    // end the wait at once.
    co_await Until([this] { return _runPlayerController->RunStatus() == RUN_STATUS::JUMP; });
    PauseForLesson(false);
}

void RunGameManager::PauseForLesson(bool paused) {
    Tween::Fade(_fade, paused ? 0.5f : 0, 0.25f);
    // The speed goes straight to the layers, and _gameSpeed keeps its value through the lesson.
    _bg->SetSpeed(paused ? 0 : GameSpeedDefault);
    _hand->SetPosition(_runPlayerController->Object()->Position() + Vec2(1, 0));
    _hand->SetActive(paused);
    _tutorialBtn->SetEnabled(paused);
}

void RunGameManager::SetGameSpeed(float value) {
    if (IsPlaying()) _gameSpeed = value;
}

void RunGameManager::OnSetItem(int index) {
    // Indices outside 0 to 3 are ignored, which keeps the cast within PowerUp.
    if (index >= 0 && index < POWER_UP_COUNT) _runPlayerController->SwitchPowerUp(static_cast<PowerUp>(index), true);
}

void RunGameManager::ShakeGround() { _bg->ShakeGround(); }

void RunGameManager::OnHit() {
    if (Life() <= 0) return;
    // A true result means that the run goes on after a flash; otherwise play stops.
    if (LoseLife()) return HitBlink();
    SetGameStatus(GAME_STATUS::STOP);
}

void RunGameManager::HitBlink() {
    _gameSpeed = 0;
    // Four passes of 0.25 seconds keep the world still for one second and leave the warning
    // invisible again.
    Tween::Fade(_hitwarning, 1, 0.25f).From(0).SetLoops(4, LoopType::Yoyo).OnComplete(this, [this] {
        // A speed item that starts or runs out during the flash may have set the speed. Zero comes
        // first because SetGameSpeed does nothing once play is over, and then the world must stay
        // still.
        _gameSpeed = 0;
        // The power-up is asked about now, not when the hit came, since it may have changed during
        // the flash.
        SetGameSpeed(_runPlayerController->IsSpeed() ? GameSpeedBoost : GameSpeedDefault);
    });
}

void RunGameManager::GameStop() {
    GameManager::GameStop();
    // The field is written directly, because SetGameSpeed would ignore the call outside play.
    Tween::Value(this, GameSpeedDefault, 0.0f, 0.5f, [this](float speed) {
        _gameSpeed = speed;
    }).SetEase(Ease::OutFlash);
}

Task RunGameManager::GameContinueAfterADS() {
    RegainLife();
    _runPlayerController->ContinueInit();
    _runObjectCreator->RestartObjectSync();
    co_await Seconds(CONTINUE_PAUSE);
    co_await Countdown();
    // The status must leave STOP before Run is called below, since the cat's Animation shows
    // nothing while the game is stopped.
    SetGameStatus(GAME_STATUS::PLAY);
    co_await NextFrame();
    _runPlayerController->Initialized();
    // The blink shields the cat for its first two seconds back.
    _runPlayerController->Blink();
    _runPlayerController->Run();
    _gameSpeed = GameSpeedDefault;
}

Task RunGameManager::GameRestart() {
    co_await CoverAndRelease();
    _runUI->ShowInfo();
    // The scenery goes back before StartRunning, because RunBG::Init notes the current places of
    // the near pieces as their starting places.
    _bg->Reset();
    StartRunning();
    Extension::Play("bgm_run");
    co_await UncoverAndStart();
}

void RunGameManager::Release() {
    // The stage task ends before the course it works on is released.
    _courseWatch.Dispose();
    _bg->Release();
    _runObjectCreator->Release();
    _runPlayerController->Release();
    _runUI->Release();
    GameManager::Release();
}

void RunGameManager::Quit() {
    Destroy(_hand);
    _runObjectCreator->Release();
}

Task RunGameManager::GameCompleted() {
    GameSuccessSave();
    const bool hasGift = GiftBoxIndex() >= 0;
    _box->Object()->SetActive(hasGift);
    if (hasGift) _box->picture = GameArt::GiftBox(GiftBoxIndex());
    _endTransform->SetActive(true);
    _runPlayerController->ResetAllItem();
    // A cat in the air, landing or in pain finishes that first, so the way to the goal starts from
    // a plain run.
    co_await Until([this] { return _runPlayerController->RunStatus() == RUN_STATUS::RUN; });

    co_await RunToGoal();
    _runPlayerController->OnEnd();
    DEffectManager::Instance()->PlayInatantiate("run/08_full_pop", "run_2_particle");
    co_await Seconds(CHEER_SECONDS);
    _runObjectCreator->Release();
    co_await GameManager::GameCompleted();
}

Task RunGameManager::RunToGoal() {
    _runPlayerController->Release();
    _runUI->HideGauge();
    _runUI->HideJumpBtn();
    Extension::Play("run_2_cat_foot");
    // The goal arrives after 2.8 seconds and the world halts, while the cat runs on until 3
    // seconds have passed. Only the cat's longer move is awaited.
    Tween::MoveX(_endTransform, 0, GOAL_SECONDS).SetEase(Ease::Linear).OnComplete(this, [this] { _gameSpeed = 0; });
    // With a gift the cat stops short at the box, at 3; without one it runs on to 4.8.
    const float stop = _box->Object()->IsActive() ? STOP_AT_BOX : STOP_PAST_GOAL;
    co_await Tween::LocalMoveX(_runPlayerController->Object(), stop, RUN_OUT_SECONDS).SetEase(Ease::Linear);
}

}  // namespace Tuvani::Velvetpaw::RunGame
