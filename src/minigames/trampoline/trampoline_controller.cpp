/*
 * Moves the trampoline and throws the cat. Input moves only the target; Follow then brings the
 * trampoline after it on each update, so drags, the tutorial and the win all steer through the
 * target. A hit by the cat goes to Bounce, which pushes it or, after the win, ends the game. The
 * wide item has a clock that is advanced on each update and changes the collider, the animations
 * and the blinking. Init sets up the subscriptions, and Release drops them together.
 */
#include "minigames/trampoline/trampoline_controller.h"

#include "devtools/test_menu/m_test.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_player.h"
#include "foundation/input/input_manager.h"
#include "foundation/resolution/resolution_manager.h"
#include "minigames/trampoline/trampoline_game_manager.h"
#include "minigames/trampoline/trampoline_player_controller.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr Vec2 HIT_SIZE{2.88f, 0.84f};
// The collider's size is multiplied by its object's scale: 2.12 times 2.04 is about 4.32, which is
// 1.5 times 2.88.
constexpr Vec2 WIDE_HIT_SIZE{2.12f, 0.84f};
constexpr Vec2 WIDE_HIT_SCALE{2.04f, 1};  // together half as wide again as usual, like the picture
constexpr float WIDE_SECONDS = 6;
constexpr float WARNING_SECONDS = 1;
constexpr float EDGE_MARGIN = 1;
constexpr float MAX_AIM = 0.5f;
constexpr float PUSH = 500;

Ref<TrampolineGameManager> Game() { return TrampolineGameManager::instance(); }

Vec2 Finger() { return InputManager::Instance()->GetInputWorldPosition2d(); }

}  // namespace

REGISTER_COMPONENT(TrampolineController);

void TrampolineController::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("hitcol", _hitcol)("speed", speed)("ParticleGo", ParticleGo);
    fields("userInput", _userInput)("target", _target);
}

void TrampolineController::Init() {
    _compositeDisposable += Stream::Watch(
        this, [] { return ResolutionManager::Instance()->GameRealSize(); }, [this](Vec2 half) { FitScreen(half); });
    FinishLand = false;
    _isRunning = true;

    _compositeDisposable += _userInput->onPress.Add(this, [this](Ref<UserInput> input) { OnPress(input); });
    _compositeDisposable += _userInput->onDrag.Add(this, [this](Ref<UserInput> input) { OnDrag(input); });
    _compositeDisposable += Stream::EveryUpdate(this, [this] {
        Follow();
        AdvanceWideItem();
    });
    _compositeDisposable += _hitcol->onTriggerEnter.Add(this, [this](Ref<Collider> other) {
        if (other->Object()->Tag() == "Player") Bounce(other);
    });
    MTest::AddButton("Trampoline@와이드@On", {this, [this] { OnItem(true); }});
    MTest::AddButton("Trampoline@와이드@Off", {this, [this] { OnItem(false); }});
}

void TrampolineController::Release() {
    _compositeDisposable.Dispose();
    _isRunning = false;
}

void TrampolineController::FitScreen(Vec2 half) {
    _touchSize = half * 2.0f;
    _userInput->ModifyCollisionSize(_touchSize);
    _target->SetX(WithinReach(_target->Position().x));
}

float TrampolineController::WithinReach(float x) const {
    // A screen 18 wide gives a reach of 8, so the target's centre stays one unit inside either
    // edge.
    const float reach = _touchSize.x * 0.5f - EDGE_MARGIN;
    return std::clamp(x, -reach, reach);
}

void TrampolineController::Follow() {
    // While time stands still there is no step to make, and the smoothing time below would be
    // zero.
    if (Time::Delta() <= 0) return;
    Object()->SetPosition(SmoothDamp(Object()->Position(), _target->Position(), _lerfVec, speed * Time::Delta()));
}

void TrampolineController::OnPress(Ref<UserInput>) {
    // Keeps the distance to the finger, so the target does not jump to it. With the target at 1
    // and the finger at 3 the offset is -2, and dragging to 4 brings the target to 2.
    if (Game()->IsPlaying()) _initDir = _target->Position() - Finger();
}

void TrampolineController::OnDrag(Ref<UserInput>) {
    if (!Game()->IsPlaying()) return;
    float x = WithinReach(Finger().x + _initDir.x);
    // The stored minimum lets the target go only to the left: once at -0.4, a drag to -0.1 leaves
    // it at -0.4.
    if (Game()->IsTutorial) x = _lastPosition.x = std::min(x, _lastPosition.x);
    _target->SetX(x);
}

Vec2 TrampolineController::GetHitDirection(Ref<Collider> collider) const {
    return collider->Object()->Position() - Object()->Position();
}

void TrampolineController::Bounce(Ref<Collider> cat) {
    const GAME_STATUS status = Game()->GAMESTATUS();
    if (status == GAME_STATUS::SUCCESS) {
        // GameCompleted waits for this flag before it shows the final effect.
        FinishLand = true;
        Game()->PlayerController()->Completed();
    } else if (status == GAME_STATUS::PLAY || status == GAME_STATUS::TUTORIAL) {
        PlayThenIdle(AnimationSign() + "bounce");
        const Vec2 direction = GetHitDirection(cat);
        // Only the sideways part is limited. A cat 0.8 to the right and 0.6 above gets a push of
        // 250 across and 300 up.
        Game()->PlayerController()->Force(Vec2(std::clamp(direction.x, -MAX_AIM, MAX_AIM), direction.y) * PUSH);
        Extension::Play("tram_2_boing");
    }
}

void TrampolineController::PlayThenIdle(std::string_view animation) {
    _skeleton->SetAnimation(0, animation, false);
    _skeleton->AddAnimation(0, AnimationSign() + "idle", true);
}

void TrampolineController::ContinueReady(float delayInteraction) {
    // After Release there is no Follow to carry it back, so it is set down in the middle at once.
    // While running it glides there after its target.
    if (!_isRunning) Object()->SetLocalPosition({0, 0});
    _target->SetLocalPosition({0, 0});
    if (delayInteraction > 0) {
        Stream::After(this, delayInteraction, [this] { SetUserInputActive(true); });
    } else {
        SetUserInputActive(true);
    }
}

void TrampolineController::Completed() {
    SetUserInputActive(false);
    // Input is off by now, so nothing else pulls at the target. The cat's x is used as it is,
    // without WithinReach.
    _compositeDisposable +=
        Stream::EveryUpdate(this, [this] { _target->SetX(Game()->PlayerController()->Object()->Position().x); });
}

void TrampolineController::OnItem(bool active) {
    if (active && Game()->GAMESTATUS() == GAME_STATUS::STOP) return;
    // A second wide item during the first only sets the clock back to zero, which gives six more
    // seconds without a new animation or resizing.
    if (active == _item_wide.IsOn) {
        _item_wide.time = 0;
        return;
    }
    if (active) {
        ParticleGo->SetActive(true);
        Stream::After(this, 1, [this] { ParticleGo->SetActive(false); });
        // Comes before PlayThenIdle, because the idle queued there takes its prefix from the
        // item's state.
        _item_wide.Play(WIDE_SECONDS);
        PlayThenIdle("change");
    } else {
        _item_wide.Reset();
        StopBlink();
        _skeleton->SetAnimation(0, "idle", true);
    }
    _hitcol->size = active ? WIDE_HIT_SIZE : HIT_SIZE;
    _hitcol->Object()->SetLocalScale(active ? WIDE_HIT_SCALE : Vec2(1));
}

void TrampolineController::AdvanceWideItem() {
    if (_item_wide.Advance(Time::Delta())) return OnItem(false);
    // The warning starts when the clock has passed 5 of the 6 seconds. The tween test keeps later
    // updates from starting another blink over it.
    if (_item_wide.time <= WIDE_SECONDS - WARNING_SECONDS || _blinkTweener) return;
    // Three passes of a quarter second go from 1 to 0.5, back to 1 and to 0.5 again. They end half
    // transparent, so the completion has to restore full alpha.
    _blinkTweener = Tween::Value(this, 1, 0.5f, 0.25f, [this](float alpha) { _skeleton->SetAlpha(alpha); })
                        .SetLoops(3, LoopType::Yoyo)
                        .OnComplete(this, [this] { _skeleton->SetAlpha(1); });
}

void TrampolineController::StopBlink() {
    _blinkTweener.Kill();
    // The blink may be cut off at any alpha, so it is restored here too.
    _skeleton->SetAlpha(1);
}

}  // namespace Tuvani::Velvetpaw
