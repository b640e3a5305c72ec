/*
 * Lets a helper appear, watch a zone for obstacles and send a missile after each one that enters.
 * Play leads to StartSensing once the entrance has finished, and Disappear ends the sensing and
 * hides the helper after the exit animation. Each missile runs its own task, apart from the
 * helper's state.
 */
#include "minigames/run/items/run_item_pompitto.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_animation.h"
#include "foundation/common/d_common.h"
#include "hud/followers/d_target_follow.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/items/run_item_obstacle.h"
#include "minigames/run/run_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float MISSILE_SMOOTH_TIME = 0.15f;
constexpr float MISSILE_LINGER = 0.5f;

/// Flies until it strikes its obstacle, or until that has left the course in another way.
Task FlyMissile(Ref<SceneObject> missile, Ref<RunItemObstacle> obstacle) {
    const auto follower = missile->GetComponent<DTargetFollow>();
    follower->Init(obstacle->Object(), MISSILE_SMOOTH_TIME);
    // Aims above the obstacle's origin, higher for a big one.
    follower->YOffset = obstacle->IsBig() ? 0.45f : 0.1f;

    // The obstacle may be destroyed or merely back in the pool, so both are checked.
    const auto isGone = [obstacle] { return !obstacle || !obstacle->Object()->IsActive(); };
    Subscription strike =
        missile->GetComponent<CircleCollider>()->onTriggerEnter.Add(missile, [=](Ref<Collider> other) {
            // Other obstacles on the way are passed through.
            if (!isGone() && other->Object() == obstacle->Object()) obstacle->Explosion();
        });
    // One wait covers both endings, since Explosion releases the obstacle as well.
    co_await Until(isGone);
    // Ended before the shrinking, during which the missile still exists and could touch something.
    strike.Dispose();
    missile->GetComponentInChildren<TweenAnimation>()->Kill();
    follower->Stop = true;
    co_await Tween::Scale(missile, 0, MISSILE_LINGER);
    Destroy(missile);
}

}  // namespace

REGISTER_COMPONENT(RunItemPompitto);

void RunItemPompitto::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("box", _box)("missileGO", _missileGO)("fade", _fade)("spawnPoint", _spawnPoint);
}

void RunItemPompitto::Refresh() {
    if (!_appear) Play();
}

void RunItemPompitto::Play() {
    _appear = true;
    // A delayed fade-out from Disappear may still be pending and would work against the new fade.
    Tween::Kill(_fade);
    Tween::Fade(_fade, 0.5f, FADE_SECONDS);
    Object()->SetActive(true);
    // Keeps the zone shut during the entrance.
    _box->SetEnabled(false);
    Extension::Play("run_2_item_pompitto_appear");
    _skeleton->SetAnimation(0, "game01_run/appear", false)
        .SetTimeScale(2)
        .OnComplete({this, &RunItemPompitto::StartSensing});
}

void RunItemPompitto::StartSensing() {
    _skeleton->SetAnimation(0, "game01_run/idle", true);
    _disposable = _box->onTriggerEnter.Add(this, [this](Ref<Collider> other) {
        if (other->Object()->Tag() == Tags::OBSTACLE) Fire(other->GetComponent<RunItemObstacle>());
    });
    // Enabled only after the handler is attached, so that no entry goes unheard.
    _box->SetEnabled(true);
}

void RunItemPompitto::Fire(Ref<RunItemObstacle> obstacle) {
    Extension::Play("run_2_item_pompitto_wand");
    _skeleton->SetAnimation(0, "game01_run/magic", false);
    _skeleton->AddAnimation(0, "game01_run/idle", true);

    const auto missile =
        Instantiate(_missileGO, RunGameManager::instance()->RunObjectCreator()->ObjectPanelTransform());
    // Placed before it is activated, so it does not show up elsewhere first.
    missile->SetPosition(_spawnPoint->Position());
    missile->SetActive(true);
    missile->GetComponent<DTargetFollow>()->Run(FlyMissile(missile, obstacle));
}

void RunItemPompitto::Disappear() {
    // Cleared at once, so a Refresh during the exit already brings the helper back.
    _appear = false;
    Extension::Play("run_2_item_pompitto_out");
    Extension::Play("run_2_item_pompitto_disappear");
    Tween::Fade(_fade, 0, FADE_SECONDS).SetDelay(0.15f);
    // Stops new shots, while missiles in flight go on.
    _disposable.Dispose();
    const auto hide = [this] { Object()->SetActive(false); };
    _skeleton->SetAnimation(0, "game01_run/disappear", false).OnComplete({this, hide});
}

}  // namespace Tuvani::Velvetpaw::RunGame
