/*
 * Runs the cat as a small state machine. Presses, contacts and animation callbacks set _status,
 * and the watch made in ObserverSetup answers a change by calling Animation, which picks the clip;
 * code that needs a new clip without a new status calls Animation itself. Flight is tracked apart
 * from the status, in _isJumping and _jumpCount, because a cat hurt in the air is still flying.
 * Power-ups are switched by items, by their clocks and by resets, and each switch passes through
 * SwitchClock, which says whether the effect has to change.
 */
#include "minigames/run/run_player_controller.h"

#include "devtools/test_menu/m_test.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/common/skeletons.h"
#include "minigames/run/course/run_object_creator.h"
#include "minigames/run/items/run_item_obstacle.h"
#include "minigames/run/items/run_item_pompitto.h"
#include "minigames/run/run_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw::RunGame {
namespace {

using enum RunPlayerController::RUN_STATUS;

// The loops that advance and reset power-ups go through this list, so a new one needs an entry
// here, a case in SwitchPowerUp and a higher POWER_UP_COUNT.
constexpr std::array POWER_UPS{PowerUp::Giant, PowerUp::Pompitto, PowerUp::Magnet, PowerUp::Speed};
constexpr float POWER_UP_SECONDS = 5;
constexpr float GIANT_SCALE = 1.8f;
constexpr float MAGNET_SCALE = 6;
constexpr float GROW_SECONDS = 0.5f;
constexpr int MOST_JUMPS = 2;
constexpr float FASTEST_LANDING_RISE = 2;
constexpr float ANIMATION_PACE = 1.5f;
constexpr Vec2 ENTRY_POINT{-3, -0.5f};
constexpr Vec2 EFFECT_LIFT{0, 0.5f};
constexpr float SHADOW_SHRINK = 0.2f;  // for each unit of height

Ref<RunGameManager> Game() { return RunGameManager::instance(); }

/// The thing that this collider belongs to, if it has that tag and is still on the course.
template <class Item>
Ref<Item> Tagged(Ref<Collider> collider, std::string_view tag) {
    // An inactive object counts as gone, and callers must expect null for it as for a wrong tag.
    const bool matches = collider->Object()->Tag() == tag && collider->Object()->IsActive();
    return matches ? collider->GetComponent<Item>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(RunPlayerController);

void RunPlayerController::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("rigid", _rigid)("pivot", _pivot)("shadow", _shadow);
    fields("playerCol", _playerCol)("itemCol", _itemCol)("magnetCol", _magnetCol)("hitcol", _hitcol);
    fields("jumpPower1", _jumpPower1)("jumpPower2", _jumpPower2);
    fields("itemPompitto", _itemPompitto)("pompittoPivot", _pompittoPivot)("magnetSk", _magnetSk)("sppedSK", _sppedSK);
    fields("runTailParticle", _runTailParticle)("speedTailParticle", _speedTailParticle);
}

void RunPlayerController::Awake() {
    // Freeze sets the body's gravity to zero, so the configured value is kept here to be restored.
    _gravityScale = _rigid->gravityScale;
    MTest::AddButton("플레이어@점프", {this, &RunPlayerController::OnJump});
    MTest::AddButton("플레이어@피격", {this, &RunPlayerController::OnHit});
    MTest::AddButton("플레이어@아이템_걸리버", {this, [this] { OnItemBig(true); }});
    MTest::AddButton("플레이어@아이템_자석", {this, [this] { OnItemMagnet(true); }});
    MTest::AddButton("플레이어@아이템_스피드", {this, [this] { OnItemSpeed(true); }});
    MTest::AddButton("플레이어@아이템_폼피토", {this, [this] { OnItemPompitto(true); }});
}

void RunPlayerController::LateUpdate() {
    const float height = _playerCol->Bounds().min.y - _shadow->Position().y;
    _shadow->SetX(_skeleton->Object()->Position().x);
    // The shadow follows the cat's size and shrinks with height: at scale 1 it is 1 on the ground
    // and 1 / (1 + 0.2 * 2.5) = 0.67 at a height of 2.5.
    _shadow->SetLocalScale(Object()->LocalScale().x / (1 + SHADOW_SHRINK * height));
}

void RunPlayerController::Init() {
    _skeleton->SetMix("game01_run/rise", "game01_run/fall", 0);
    _skeleton->SetDefaultMix(0.1f);
    _skeleton->Object()->SetLocalPosition(ENTRY_POINT);
    // Only the skeleton slides in, over one second after a wait of half a second; the body with
    // its colliders is already in place.
    Tween::LocalMoveX(_skeleton->Object(), 0, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    _pivot->SetLocalPosition({0, 0});
    Initialized();
    // This adds listeners without clearing earlier ones, so Release must come between two calls of
    // Init, or each contact would be handled twice.
    ObserverSetup();
    Run();
}

void RunPlayerController::Initialized() {
    _status = NONE;
    _rigid->velocity = {0, 0};
    _playerCol->isTrigger = false;  // a jump that is cut short here would fall through the ground
    Object()->SetLocalScale(1);
    _magnetCol->Object()->SetLocalScale(1);
    _magnetCol->Object()->SetActive(false);
    _jumpCount = 0;
    _isJumping = _ishit = false;
    ResetAllItem();
}

void RunPlayerController::Release() {
    // The watch goes before Initialized sets the status to NONE, so the current clip and trails
    // carry on. The run to the goal depends on this.
    _disposable.Dispose();
    Initialized();
}

void RunPlayerController::Run() {
    _status = RUN;
    // The direct call is needed on a continue: a status that goes from RUN to NONE and back within
    // one frame is no change to the watch.
    Animation();
}

void RunPlayerController::ContinueInit() {
    Extension::Play("run_2_cat_ready");
    _skeleton->SetAnimation(0, "game01_run/idle", true);
    _pivot->SetLocalX(0);
}

void RunPlayerController::OnEnd() {
    HideTrails();
    Extension::Play("run_2_cat_finish_line");
    _skeleton->SetAnimation(0, "game01_run/joy", true);
}

void RunPlayerController::OnJump() {
    if (!Game()->IsPlaying() && Game()->GAMESTATUS() != GAME_STATUS::TUTORIAL) return;
    // A landing cat cannot jump until the running clip has begun and put the status back to RUN.
    if (_jumpCount >= MOST_JUMPS || _status == LANDANDRUN) return;
    // Clearing the velocity gives the second jump the same lift whether the cat is rising or
    // falling.
    _rigid->velocity = {0, 0};
    _rigid->AddForce({0, _jumpCount == 0 ? _jumpPower1 : _jumpPower2});
    _isJumping = true;
    // As a trigger the feet pass up through platforms. The update in ObserverSetup makes them
    // solid again once the cat falls.
    _playerCol->isTrigger = true;
    _status = JUMP;
    if (++_jumpCount == MOST_JUMPS) Animation();  // the status has not changed, so its watch stays quiet
}

void RunPlayerController::Blink() {
    _blink.Kill();
    // A fade that is killed halfway leaves the cat partly transparent, so the alpha is restored
    // before the new one starts.
    _skeleton->SetAlpha(1);
    _blink = Tween::Fade(_skeleton, 0.3f, 0.5f).SetLoops(4, LoopType::Yoyo).SetEase(Ease::Linear);
}

void RunPlayerController::Freeze(bool frozen) {
    _rigid->gravityScale = frozen ? 0 : _gravityScale;
    SetAnimationTimeScale(frozen ? 0 : ANIMATION_PACE);
    // Only freezing clears the velocity, so the push of a jump made while hanging is still there
    // when the cat is let go.
    if (frozen) _rigid->velocity = {0, 0};
}

void RunPlayerController::SetAnimationTimeScale(float value) { _skeleton->Current().SetTimeScale(value); }

void RunPlayerController::ObserverSetup() {
    const auto listen = [this](Event<Ref<Collider>>& contact, void (RunPlayerController::*react)(Ref<Collider>)) {
        _disposable += contact.Add(this, [this, react](Ref<Collider> other) { (this->*react)(other); });
    };
    listen(_playerCol->onCollisionEnter, &RunPlayerController::OnFloorContact);
    // Lasting contacts count too, so a touch that was refused because the cat rose too fast can
    // still become a landing.
    listen(_playerCol->onCollisionStay, &RunPlayerController::OnFloorContact);
    listen(_hitcol->onTriggerEnter, &RunPlayerController::OnObstacleContact);
    listen(_itemCol->onTriggerEnter, &RunPlayerController::OnItemContact);
    listen(_magnetCol->onTriggerEnter, &RunPlayerController::OnMagnetContact);
    _disposable += Stream::WatchChanges(this, [this] { return _status; }, [this](RUN_STATUS) { Animation(); });
    _disposable += Stream::EveryUpdate(this, [this] {
        if (_isJumping && _rigid->velocity.y < 0) _playerCol->isTrigger = false;
        AdvancePowerUps();
    });
}

void RunPlayerController::OnFloorContact(Ref<Collider> floor) {
    const std::string& tag = floor->Object()->Tag();
    if (tag != Tags::GROUND && tag != Tags::PLATFORM) return;
    // Only the first contact after a jump is a landing, however many follow it.
    if (!_isJumping || _rigid->velocity.y > FASTEST_LANDING_RISE) return;
    // Platforms do not shake, and neither does the ground under a cat of normal size.
    if (tag == Tags::GROUND && Has(PowerUp::Giant)) Game()->ShakeGround();
    _isJumping = false;
    _jumpCount = 0;
    // A cat that was hurt in the air lands like any other.
    if (Game()->GAMESTATUS() != GAME_STATUS::STOP) _status = LANDANDRUN;
}

void RunPlayerController::OnObstacleContact(Ref<Collider> other) {
    const auto obstacle = Tagged<RunItemObstacle>(other, Tags::OBSTACLE);
    if (!obstacle) return;
    // A giant or speeding cat hits the obstacle instead of being hurt by it.
    if (Has(PowerUp::Giant) || IsSpeed()) return obstacle->OnHit();
    OnHit();
    // The obstacle is told of the touch even when a blink spares the cat.
    obstacle->OnCollisionPlayer();
}

void RunPlayerController::OnItemContact(Ref<Collider> other) {
    const auto item = Tagged<RunItem>(other, Tags::ITEM);
    if (!item) return;
    const auto course = Game()->RunObjectCreator();
    const Vec2 above = item->Object()->Position() + EFFECT_LIFT;
    if (IsJelly(item->RunobjectType())) {
        course->PlayEffectOnCourse("run/09_mini_spread_burst", above, "run_2_cat_jelly");
    } else if (item->RunobjectType() == RUNOBJECT_TYPE::COIN) {
        course->PlayEffectOnCourse("run/10_mini_spread_burst", above, "run_2_cat_coin");
    }
    item->OnCollisionPlayer();
}

void RunPlayerController::OnMagnetContact(Ref<Collider> other) {
    const auto item = Tagged<RunItem>(other, Tags::ITEM);
    // Gift boxes are left to be reached by running.
    if (!item || item->RunobjectType() == RUNOBJECT_TYPE::BOX) return;
    // Items behind the centre of the magnet have already been passed and are not pulled back.
    if (RunItem::XOf(item) >= _magnetCol->Object()->Position().x) item->FollowTarget(_itemCol->Object());
}

void RunPlayerController::OnHit() {
    // A blink still under way makes the cat untouchable, which also keeps one crash from costing
    // several lives.
    if (_blink || !Game()->IsPlaying()) return;
    Extension::Play("run_2_cat_hurt_meow");
    Game()->OnHit();
    // The blink lasts two seconds and the manager's halt one, so about a second of moving world is
    // left to get clear.
    Blink();
    // Game()->OnHit may have just ended play, so the second check tells a hurt cat from a beaten
    // one.
    if (Game()->IsPlaying()) {
        _status = PAIN;
        return;
    }
    ResetAllItem();
    HideTrails();
    Tween::LocalMoveX(_pivot, 1, 1);
    Extension::Play("run_2_cat_slip");
    // The fail clip is set directly because Animation returns early once the game has stopped. The
    // trails are hidden by hand above for the same reason.
    _skeleton->SetAnimation(0, "game01_run/fail", false);
}

void RunPlayerController::Animation() {
    // The pain clip runs to its end: jumps and landings during it change the status but not the
    // picture.
    if (_ishit || Game()->GAMESTATUS() == GAME_STATUS::STOP) return;
    switch (_status) {
        case RUN: AnimateRun(); break;
        case JUMP: AnimateJump(); break;
        case PAIN: AnimatePain(); break;
        case LANDANDRUN: AnimateLanding(); break;
        default: break;
    }
    _runTailParticle->SetActive(_status == RUN || _status == JUMP);
    _speedTailParticle->SetActive(IsSpeed());
}

void RunPlayerController::AnimateRun() {
    // Speed wins over Pompitto when both are on.
    const char* gait = IsSpeed()                ? "game01_run/speed"
                       : Has(PowerUp::Pompitto) ? "game01_run/joy_pompitto"
                                                : "game01_run/run_01";
    DCommon::ChangeAnimation(_skeleton, 0, gait, true);
    SetAnimationTimeScale(ANIMATION_PACE);
}

void RunPlayerController::AnimateJump() {
    Extension::Play("run_2_cat_jump");
    // OnJump raises the count before this runs, so 1 means the first jump. The second skips the
    // rise and goes straight to the jump clip.
    if (_jumpCount == 1) {
        Extension::Play("run_2_cat_jump_meow");
        _skeleton->SetAnimation(0, "game01_run/rise", false);
        _skeleton->AddAnimation(0, "game01_run/jump", false, -0.2f);
    } else {
        _skeleton->SetAnimation(0, "game01_run/jump", false);
    }
    // The negative delay lets this clip begin before the one ahead of it has ended.
    _skeleton->AddAnimation(0, "game01_run/curve", false, -0.25f);
    _skeleton->AddAnimation(0, "game01_run/fall", true);
    SetAnimationTimeScale(ANIMATION_PACE);
}

void RunPlayerController::AnimatePain() {
    _ishit = true;
    Extension::Play("run_2_cat_crush");
    const auto recover = [this] {
        // The flag is cleared before the status changes, or Animation would ignore the return to
        // RUN.
        _ishit = false;
        // A cat still in the air is left to OnFloorContact. One that landed during the pain had no
        // landing clip to bring it back to RUN, so this does it.
        if (!_isJumping) _status = RUN;
    };
    DCommon::SetAnimation(_skeleton, 0, "game01_run/pain", false, {this, recover});
}

void RunPlayerController::AnimateLanding() {
    _skeleton->SetAnimation(0, "game01_run/rise", false);
    const auto runOn = [this] {
        // A hit may have changed the status since the landing, and it must not be overwritten.
        // Once RUN is set, AnimateRun picks the gait that fits the power-ups.
        if (_status == LANDANDRUN) _status = RUN;
    };
    _skeleton->AddAnimation(0, "game01_run/run_01", true, -0.2f).OnStart({this, runOn});
}

void RunPlayerController::HideTrails() {
    _runTailParticle->SetActive(false);
    _speedTailParticle->SetActive(false);
}

bool RunPlayerController::SwitchClock(PowerUp powerUp, bool active) {
    if (active && Game()->GAMESTATUS() == GAME_STATUS::STOP) return false;
    GameItemConfiguration& clock = _items.at(static_cast<int>(powerUp));
    const bool wasOn = clock.IsOn;
    active ? clock.Play(POWER_UP_SECONDS) : clock.Reset();
    // Switching on a power-up that is already on only renews its clock: a second magnet taken
    // after 3 seconds makes 8 in all, with no new effect. Switching off always reports a change,
    // even if the clock has already run out.
    return !(active && wasOn);
}

void RunPlayerController::AdvancePowerUps() {
    for (const PowerUp powerUp : POWER_UPS) {
        // An expired clock takes the same path as any other switching off, so its effect is undone
        // in one place.
        if (_items[static_cast<int>(powerUp)].Advance(Time::Delta())) SwitchPowerUp(powerUp, false);
    }
}

void RunPlayerController::ResetAllItem() {
    for (const PowerUp powerUp : POWER_UPS) {
        if (Has(powerUp)) SwitchPowerUp(powerUp, false);
    }
}

void RunPlayerController::SwitchPowerUp(PowerUp powerUp, bool active) {
    switch (powerUp) {
        case PowerUp::Giant: return OnItemBig(active);
        case PowerUp::Pompitto: return OnItemPompitto(active);
        case PowerUp::Magnet: return OnItemMagnet(active);
        case PowerUp::Speed: return OnItemSpeed(active);
    }
}

void RunPlayerController::OnItemBig(bool active) {
    if (!SwitchClock(PowerUp::Giant, active)) return;
    // Pompitto grows with the cat, and so moves closer to keep its distance.
    Tween::Kill(_pompittoPivot);
    // At scale 1.8 an offset of -0.7 becomes -1.26, close to the usual -1.3.
    Tween::LocalMoveX(_pompittoPivot, active ? -0.7f : -1.3f, 0.05f);
    // An earlier change of size may still be running, and two would pull the scale both ways.
    _growth.Kill();
    _growth = Tween::Scale(Object(), active ? GIANT_SCALE : 1, GROW_SECONDS).SetEase(Ease::Linear);
    // The cat can be hurt again from here on, so the blink gives it two seconds to clear an
    // obstacle it was about to run through.
    if (!active) return Blink();
    Extension::Play("run_2_item_giant");
    Extension::Play("run_2_cat_item");
}

void RunPlayerController::OnItemPompitto(bool active) {
    if (!SwitchClock(PowerUp::Pompitto, active)) return;
    if (!active) return _itemPompitto->Disappear();
    Extension::Play("run_2_item_pompitto_in");
    Extension::Play("run_2_cat_item");
    _itemPompitto->Object()->SetPosition(_pompittoPivot->Position());
    _itemPompitto->Refresh();
    // The status stays as it is, so the new gait needs a direct call.
    Animation();
}

void RunPlayerController::OnItemMagnet(bool active) {
    if (!SwitchClock(PowerUp::Magnet, active)) return;
    const Ref<SceneObject> field = _magnetCol->Object();
    _magnetSk->SetActive(active);
    // A shrink under way must end here, or its completion would switch off a field that has just
    // been switched on again.
    Tween::Kill(field);
    Tween::Scale(field, active ? MAGNET_SCALE : 1, GROW_SECONDS).SetEase(Ease::Linear).OnComplete(this, [=] {
        field->SetActive(active);
    });
    if (!active) return;
    // The field works while it grows, but when shrinking it stays active until the end.
    field->SetActive(true);
    Extension::Play("run_2_item_margnet");
}

void RunPlayerController::OnItemSpeed(bool active) {
    if (!SwitchClock(PowerUp::Speed, active)) return;
    _sppedSK->SetActive(active);
    // In other states the gait can wait, since the next change to RUN picks it up.
    if (_status == RUN) Animation();
    // The boost is 0.8 * 1.8 = 1.44. Outside play the call has no effect.
    Game()->SetGameSpeed(active ? RunGameManager::GameSpeedBoost : RunGameManager::GameSpeedDefault);
    if (!active) return Blink();
    Extension::Play("run_2_item_rainbow");
    Extension::Play("run_2_cat_item");
}

}  // namespace Tuvani::Velvetpaw::RunGame
