/*
 * Plays the lessons one after another: a monster hops in from the lesson's side, the scene dims,
 * drawing is switched on, and the hand shows the stroke until the monster is gone. CoPlay walks
 * _step through LESSONS, and WaitforEnemyKill runs one of them. Meanwhile a watcher on the
 * engine's touch status hides the hand while the child draws and brings it back after a wrong
 * shape. Release ends the watcher.
 */
#include "minigames/motion/motion_tutorial.h"

#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "foundation/guides/hands_guide.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/frame/game_dim.h"
#include "minigames/motion/motion_enemy.h"
#include "minigames/motion/motion_enemy_creator.h"
#include "minigames/motion/motion_engine.h"
#include "minigames/motion/motion_player_controller.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

struct Lesson {
    MOTION_STATUS shape;
    float side;  ///< from which the monster comes: 1 is the right
    const char* sound;
    Vec2 guide;
    Vec2 start;  ///< from the guide
    Vec2 end;
    float trailX;
};

constexpr std::array<Lesson, 2> LESSONS{{
    {MOTION_STATUS::WIDTH, 1, "motion_1_jelly_mon_tuto_02", {0, 0}, {3, 0}, {-3, 0}, -0.35f},
    {MOTION_STATUS::HEIGHT, -1, "motion_1_jelly_mon_tuto_01", {3, 0}, {0, 3}, {0, -1.5f}, -0.6f},
}};

constexpr float MONSTER_MARGIN = 1;
constexpr float MONSTER_Y = -1.2f;
constexpr float DIM_ALPHA = 0.6f;

}  // namespace

REGISTER_COMPONENT(MotionTutorial);

void MotionTutorial::Describe(Fields& fields) {
    fields("player", _player)("enemyCreator", _enemyCreator)("motionEngine", _motionEngine)("dim", _dim)("drag", _drag);
}

Task MotionTutorial::CoPlay() {
    _disposable =
        Stream::WatchChanges(this, [this] { return _motionEngine->TouchStatus(); }, [this](auto) { OnTouchChanged(); });
    _step = -1;
    _enemyCreator->Init();
    co_await _player->CoCenterMove();

    Extension::Play("bgm_motion");
    for (_step = 0; _step < std::ssize(LESSONS); ++_step) {
        _player->TutorialIdle();
        co_await WaitforEnemyKill();
    }
    _player->TutorialIdle();
    Release();
}

void MotionTutorial::Quit() {
    Release();
    if (_drag) Destroy(_drag->Object());
}

Task MotionTutorial::WaitforEnemyKill() {
    const Lesson& lesson = LESSONS.at(_step);
    _enemyCreator->ADDEnemy(false);
    // The earlier lesson ended with an empty list, so the front is the monster just added.
    const Ref<MotionEnemy> enemy = _enemyCreator->EnemyList().front();
    const float halfWidth = ResolutionManager::Instance()->GameRealSize().x;
    // Puts the monster one unit beyond the edge: with a halfWidth of 9 it starts at x 10 for side
    // 1 and at -10 for side -1.
    enemy->Object()->SetPosition({lesson.side * (halfWidth + MONSTER_MARGIN), MONSTER_Y});
    enemy->SetMotion(lesson.shape);
    enemy->JumpOnly();
    Extension::Play(lesson.sound);
    co_await Until([enemy] { return enemy->EnemyStatus() == MotionEnemy::ENEMY_STATUS::idle; });

    enemy->Idle();
    _player->Surprise(lesson.side > 0);
    co_await GameDim::FadeIn(_dim, DIM_ALPHA);

    _motionEngine->SetMotionEnable(true);
    HandGuideOn();
    Extension::Play("narr_kitten_65");
    co_await Until([this] { return _enemyCreator->EnemyList().empty(); });

    HandGuideOff();
    _motionEngine->SetMotionEnable(false);
    co_await GameDim::FadeOut(_dim);
}

void MotionTutorial::OnTouchChanged() {
    // Without a monster no lesson is running, and _step may be -1 or 2, for which LESSONS.at would
    // throw.
    if (_enemyCreator->EnemyList().empty()) return;
    const auto touch = _motionEngine->TouchStatus();
    if (touch == MotionEngine::TOUCH_STATUS::HOLD) HandGuideOff();
    // In the WIDTH lesson an upright stroke brings the hand back, and a level one leaves it
    // hidden.
    if (touch == MotionEngine::TOUCH_STATUS::NONE && _motionEngine->MotionStatus() != LESSONS.at(_step).shape) {
        HandGuideOn();
    }
}

void MotionTutorial::HandGuideOn() {
    const Lesson& lesson = LESSONS.at(_step);
    _drag->Object()->SetPosition(lesson.guide);
    _drag->startSpot->SetLocalPosition(lesson.start);
    _drag->endSpot->SetLocalPosition(lesson.end);

    const Ref<TrailRenderer> trail = _drag->trailRenderer;
    trail->Object()->SetLocalX(lesson.trailX);
    // The trail is cleared after the hand has moved, or it would draw a streak from the old place.
    trail->Clear();
    trail->startColor = trail->endColor = ColorOf(lesson.shape);
    _drag->Object()->SetActive(true);
}

void MotionTutorial::HandGuideOff() { _drag->Object()->SetActive(false); }

}  // namespace Tuvani::Velvetpaw
