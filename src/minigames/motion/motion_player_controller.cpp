/*
 * Drives the cat's skeleton through one animation track, where Play replaces what is running and
 * Queue adds what follows. MotionReady and MotionCompleted turn strokes into a focus pose and
 * swings, with _ismotion set from the swing until the queued animation starts. Hit passes the blow
 * to MotionGameManager, and _isHit shuts out further hits until the blink ends or the cat is
 * reset.
 */
#include "minigames/motion/motion_player_controller.h"

#include "foundation/common/skeletons.h"
#include "minigames/motion/motion_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float OFF_SCREEN_X = -10;
constexpr float RUN_SECONDS = 3;
constexpr float WIND_UP_SECONDS = 0.45f;
constexpr float BLINK_ALPHA = 0.5f;
constexpr float BLINK_SECONDS = 2;
constexpr int BLINK_LEGS = 6;
constexpr const char* SWING_SOUND = "motion_1_cat_swing";

std::string FullName(std::string_view animation) { return fmt::format("game06_motion/{}", animation); }

}  // namespace

REGISTER_COMPONENT(MotionPlayerController);

void MotionPlayerController::Describe(Fields& fields) { fields("skeleton", _skeleton); }

TrackEntry MotionPlayerController::Play(std::string_view animation, bool loop) {
    return _skeleton->SetAnimation(0, FullName(animation), loop);
}

TrackEntry MotionPlayerController::Queue(std::string_view animation, bool loop) {
    return _skeleton->AddAnimation(0, FullName(animation), loop);
}

void MotionPlayerController::Init() {
    _ismotion = _isHit = false;
    Object()->SetLocalX(OFF_SCREEN_X);
}

void MotionPlayerController::Continue() {
    _isHit = false;
    Idle();
}

Task MotionPlayerController::CoCenterMove() {
    Object()->SetLocalX(OFF_SCREEN_X);
    Play("run", true);
    _skeleton->SetFlipX(true);
    co_await Tween::LocalMoveX(Object(), 0, RUN_SECONDS).SetEase(Ease::Linear);
}

void MotionPlayerController::Idle() { Play("idle_02", true); }

void MotionPlayerController::TutorialIdle() {
    Extension::Play("motion_1_cat_ready");
    Play("idle_02", false);
    // One round plays idle_02 four times and idle_01 twice, and the last entry's completion starts
    // it again, ready sound included.
    for (const char* animation : {"idle_02", "idle_02", "idle_02", "idle_01"}) Queue(animation, false);
    Queue("idle_01", false).OnComplete({this, &MotionPlayerController::TutorialIdle});
}

void MotionPlayerController::Surprise(bool flip) {
    _skeleton->SetFlipX(flip);
    Play("surprise", true);
}

void MotionPlayerController::MotionReady() {
    // A new stroke does not cut off a swing under way.
    if (!_ismotion) DCommon::ChangeAnimation(_skeleton, 0, FullName("focus"), true);
}

void MotionPlayerController::MotionCompleted(MOTION_STATUS status) {
    if (status == MOTION_STATUS::NONE) {
        Play("idle_01", false);
    } else {
        // A stroke that ends during a swing starts the next one 0.45 seconds in, so quick strokes
        // skip the wind-up.
        Play(fmt::format("motion_0{}", static_cast<int>(status)), false).SetTrackTime(_ismotion ? WIND_UP_SECONDS : 0);
        if (!Extension::IsPlaying(SWING_SOUND)) Extension::Play(SWING_SOUND);
    }
    _ismotion = true;
    const bool isTutorial = MotionGameManager::instance()->GAMESTATUS() == GAME_STATUS::TUTORIAL;
    Queue(isTutorial ? "surprise" : "idle_01", true).OnStart({this, [this] { _ismotion = false; }});
}

void MotionPlayerController::Hit() {
    if (std::exchange(_isHit, true)) return;
    Extension::Play("motion_1_cat_hurt");
    const auto game = MotionGameManager::instance();
    // The life is taken here, before Life() is read below. On the last one OnHit also starts the
    // fail animation; the flinch replaces it on the same track, and Fail runs again once the
    // flinch completes.
    game->OnHit();

    const TrackEntry flinch = Play("attack", false);
    if (game->Life() <= 0) {
        flinch.OnComplete({this, &MotionPlayerController::Fail});
        // _isHit stays set on this path, so further monsters do nothing until Init or Continue
        // clears it.
        return;
    }
    Queue("idle_01", true);
    DCommon::Tween_SpineBlink(_skeleton, 1, BLINK_ALPHA, BLINK_SECONDS, BLINK_LEGS).OnComplete(this, [this] {
        _isHit = false;
    });
}

void MotionPlayerController::Success() {
    Extension::Play("motion_1_cat_finish");
    Play("success", false);
    Queue("joy", true);
}

void MotionPlayerController::Fail() { Play("fail", true); }

}  // namespace Tuvani::Velvetpaw
