/*
 * Moves and animates the bouncing cat. Each landing comes in through Force, which stops the body
 * and plays the landing; the start of the jump animation queued behind it calls Throw, which lets
 * the body fly again. An update turns the cat towards its flight and runs the slow item, and a
 * collision with the boundary during play is reported to the game manager. Fail and Completed hold
 * the body still; ContinueReady and then ContinuePlay bring it back into play.
 */
#include "minigames/trampoline/trampoline_player_controller.h"

#include "data/collection_target.h"
#include "devtools/test_menu/m_test.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "minigames/trampoline/trampoline_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 THROW_FORCE{260, 320};
constexpr Vec2 SPLASH_OFFSET{0, -0.5f};
constexpr float SCRATCH_X = 0.8f;
constexpr float SLOW_SECONDS = 5;
constexpr const char* IDLE = "game04_trampoline/idle";
constexpr const char* FAIL = "game04_trampoline/fail";
// Each string names both the slot and the piece that is put into it.
constexpr const char* TURTLE_COSTUME[] = {"trampoline_hat", "trampoline_neck"};

// A jump animation and the place of the particles that suits its pose.
struct JumpPose {
    const char* animation;
    Vec2 particlePosition;
};
constexpr std::array<JumpPose, 2> JUMPS{{
    {"game04_trampoline/jump_01", {0, 0.78f}},
    {"game04_trampoline/jump_02", {-0.45f, 0.78f}},
}};

Ref<TrampolineGameManager> Game() { return TrampolineGameManager::instance(); }

}  // namespace

REGISTER_COMPONENT(TrampolinePlayerController);

void TrampolinePlayerController::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("rigidbody2D", _rigidbody2D)("col", _col)("scratch", _scratch);
    fields("tailGO", _tailGO)("particleGO", _particleGO);
}

// The tail stays hidden until the first landing outside the tutorial shows it.
void TrampolinePlayerController::Init() {
    JumpCount = 0;
    _tailGO->SetActive(false);
    _disposable += Stream::EveryUpdate(this, [this] {
        FaceFlight();
        AdvanceSlowItem();
    });
    _disposable += _col->onCollisionEnter.Add(this, [](Ref<Collider> other) {
        const auto target = other->GetComponent<CollectionTarget>();
        // Both conditions matter: other colliders are no miss, and touching the boundary outside
        // play must not count as one.
        if (target && target->CompareTarget("boundary") && Game()->IsPlaying()) Game()->OnHit();
    });
    MTest::AddButton("Trampoline@거북이@On", {this, [this] { OnItem(true); }});
    MTest::AddButton("Trampoline@거북이@Off", {this, [this] { OnItem(false); }});
}

// The item is ended while everything is still connected, which takes off the costume and the slow
// motion; after that the update and the collision handler are dropped.
void TrampolinePlayerController::Release() {
    OnItem(false);
    ScratchObject()->SetActive(false);
    _disposable.Dispose();
}

// Turns the cat only in free flight. While it is held the velocity is zero and gives no direction,
// and the fail pose keeps the side it had. A flight straight up has x = 0 and counts as facing
// left, so the scratch goes to -0.8.
void TrampolinePlayerController::FaceFlight() {
    const Vec2 velocity = _rigidbody2D->velocity;
    if (!_isJump || velocity == Vec2(0) || _skeleton->AnimationName() == FAIL) return;
    const bool facesRight = velocity.x > 0;
    _skeleton->SetFlipX(facesRight);
    _scratch->SetFlipX(facesRight);
    ScratchObject()->SetLocalX(facesRight ? SCRATCH_X : -SCRATCH_X);
}

void TrampolinePlayerController::Force(Vec2 direction) {
    ++JumpCount;
    // Stops FaceFlight from turning the cat until Throw sets the flag again.
    _isJump = false;
    if (Game()->GAMESTATUS() == GAME_STATUS::TUTORIAL) {
        // In the tutorial a landing ends the flight: nothing is thrown, and the collider stays off
        // until SetPhysic(true).
        SetPhysic(false);
        _skeleton->SetAnimation(0, IDLE, true);
        return;
    }
    _tailGO->SetActive(true);
    PlayEffect("trampoline/02_mini_splash", Object()->Position() + SPLASH_OFFSET);
    Extension::Play(_item_slow.IsOn ? "tram_2_cat_meow_slow" : "tram_2_cat_meow");
    // A kinematic body is not pulled down by gravity, so the cat rests on the trampoline while the
    // landing plays. Unlike SetPhysic(false), this leaves the collider on.
    _rigidbody2D->bodyType = BodyType::Kinematic;
    _rigidbody2D->velocity = {0, 0};
    _skeleton->SetAnimation(0, "game04_trampoline/land", false);
    // The throw waits for the jump animation to start, long after this method has returned, so the
    // direction is captured by value.
    _skeleton->AddAnimation(0, Random::Pick(JUMPS).animation, true).OnStart({this, [=, this] { Throw(direction); }});
}

// Only the sideways share of the direction counts. For {3, 4} the length is 5 and the share 0.6,
// which gives a force of {156, 320}. A direction of almost no length would divide by zero, so it
// throws straight up with {0, 320}.
void TrampolinePlayerController::Throw(Vec2 direction) {
    _isJump = true;
    ParticlePositionRefresh();
    const float length = glm::length(direction);
    const float sideways = length > 1e-5f ? direction.x / length : 0;
    _rigidbody2D->bodyType = BodyType::Dynamic;
    _rigidbody2D->AddForce(THROW_FORCE * Vec2(sideways, 1));
}

// An animation that is not a jump leaves the particles where they are.
void TrampolinePlayerController::ParticlePositionRefresh() {
    for (const JumpPose& jump : JUMPS) {
        if (_skeleton->AnimationName() == jump.animation) _particleGO->SetLocalPosition(jump.particlePosition);
    }
}

void TrampolinePlayerController::OnItem(bool active) {
    if (active && Game()->GAMESTATUS() == GAME_STATUS::STOP) return;
    // The item is already in the wanted state: its time goes back to zero, and costume and
    // particles are left alone.
    if (active == _item_slow.IsOn) {
        _item_slow.time = 0;
        return;
    }
    _particleGO->SetActive(active);
    for (const char* piece : TURTLE_COSTUME) DCommon::SetSlot(_skeleton, piece, active ? piece : "");
    if (active) {
        // The item can come on in the middle of a jump, after Throw has placed the particles.
        ParticlePositionRefresh();
        _item_slow.Play(SLOW_SECONDS);
    } else {
        _item_slow.Reset();
        Game()->SetSlow(false);
    }
}

// The end is handled first: OnItem(false) resets the item, so the second line does not slow the
// game again in the same frame.
void TrampolinePlayerController::AdvanceSlowItem() {
    if (_item_slow.Advance(Time::Delta())) OnItem(false);
    if (_item_slow.IsOn) Game()->SetSlow(true);
}

void TrampolinePlayerController::Fail() {
    SetPhysic(false);
    _skeleton->SetAnimation(0, FAIL, false);
    Extension::Play("tram_2_cat_thud");
    Extension::Play("tram_2_cat_hurt");
}

void TrampolinePlayerController::Completed() {
    SetPhysic(false);
    _skeleton->SetAnimation(0, "game04_trampoline/joy", true);
    Extension::Play("tram_2_cat_finish");
}

// Does not hold the body itself: it relies on SetPhysic(false), which Fail has called. Otherwise
// the cat would fall from its start at once.
void TrampolinePlayerController::ContinueReady() {
    _tailGO->SetActive(false);
    _rigidbody2D->velocity = {0, 0};
    Object()->SetLocalPosition({0, 0});
    _skeleton->SetAnimation(0, IDLE, true);
}

void TrampolinePlayerController::ContinuePlay() { SetPhysic(true); }

// The velocity is cleared both ways, so no speed from before the pause is left when the body is
// let go.
void TrampolinePlayerController::SetPhysic(bool active) {
    _rigidbody2D->bodyType = active ? BodyType::Dynamic : BodyType::Kinematic;
    _rigidbody2D->velocity = {0, 0};
    _col->SetEnabled(active);
}

void TrampolinePlayerController::Blink(Action oncompleted) {
    DCommon::Tween_SpineBlink(_skeleton, 1, 0.5f, 1, 2).OnComplete(oncompleted);
}

void TrampolinePlayerController::Scratch() {
    ScratchObject()->SetActive(true);
    _scratch->SetAnimation(0, "scratch", false).OnComplete({this, [this] { ScratchObject()->SetActive(false); }});
    // The name must be read before the change; afterwards it would be the scratch itself. The
    // former animation then follows the scratch as a loop.
    const std::string before = _skeleton->AnimationName();
    if (DCommon::ChangeAnimation(_skeleton, 0, "game04_trampoline/scratch", false)) {
        _skeleton->AddAnimation(0, before, true);
    }
}

Ref<SceneObject> TrampolinePlayerController::ScratchObject() const { return _scratch->Host().Object(); }

}  // namespace Tuvani::Velvetpaw
