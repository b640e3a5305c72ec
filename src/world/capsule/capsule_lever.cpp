/*
 * Turns a finger's circling round the axle into one "turned" event, with a timer as the other way
 * to get there. Activate adds the listeners and starts the timer; a drag past the mark or the end
 * of the timer leads to Finish, which deactivates the lever before it reports. The hints are shown
 * by Activate and by a release, and hidden by a press or HideHints.
 */
#include "world/capsule/capsule_lever.h"

#include "foundation/common/tween_presets.h"
#include "foundation/input/input_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float FULL_TURN = 360;
constexpr float UP = 90;
constexpr float TURNED_BELOW = 30;  // the finger's direction, in degrees from the right
constexpr float DEAD_RADIUS = 0.2f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float SPIN_SECONDS = 0.5f;
constexpr float GUIDE_SECONDS = 4;

}  // namespace

REGISTER_COMPONENT(CapsuleLever);

void CapsuleLever::Describe(Fields& fields) {
    fields("handleInput", _handleInput)("guideGo", _guideGo)("particle_readyHandler", _particle_readyHandler);
    fields("soundPrefix", _soundPrefix);
}

void CapsuleLever::Activate(float patience, Callback<bool> onTurned) {
    _onTurned = std::move(onTurned);
    _particle_readyHandler->SetActive(true);
    _handleInput->onPress.Add(this, &CapsuleLever::OnPress);
    _handleInput->onDrag.Add(this, &CapsuleLever::OnDrag);
    _handleInput->onRelease.Add(this, &CapsuleLever::OnRelease);
    OnGuideHandler();
    // Kept in a member so that Deactivate can kill it once the child has turned the lever.
    // Otherwise `onTurned` would come a second time.
    _autoTurn = Tween::DelayedCall(this, patience, [this] { Finish(false); });
}

void CapsuleLever::Deactivate() {
    _autoTurn.Kill();
    _handleInput->RemoveAllListeners();
    _handleInput->SetEnabled(false);
    // The finger may still be down here, and with its listeners gone no release would shrink the
    // lever again.
    DCommon::SetScale(Object(), 1, PRESS_SECONDS);
}

void CapsuleLever::OnPress() {
    PlaySound("select");
    OffGuideHandler();
    DCommon::SetScale(Object(), PRESSED_SCALE, PRESS_SECONDS);
    _handlerDrag = false;
}

void CapsuleLever::OnDrag() {
    // The flag makes the sound play once for each press, at the first drag; OnPress clears it.
    if (!std::exchange(_handlerDrag, true)) PlaySound("lever");
    const Vec2 reach = InputManager::Instance()->GetInputWorldPosition2d() - Object()->Position();
    // So close to the axle, a tiny movement would swing the direction wildly.
    if (glm::length(reach) < DEAD_RADIUS) return;

    const float direction = glm::degrees(std::atan2(reach.y, reach.x));
    // Zero is up and angles grow counter-clockwise: a finger at 90 degrees gives 0, at 45 gives
    // 315, at 0 gives 270. Adding a full turn keeps the sum positive, since fmod would keep a
    // minus sign.
    const float angle = std::fmod(direction - UP + FULL_TURN, FULL_TURN);
    // The angle is remembered even when it is refused. Starting from 0, a first angle of 350
    // counts as counter-clockwise and moves nothing, but 340 after it is followed.
    const bool isCounterClockwise = angle > std::exchange(_prevAngle, angle);
    if (isCounterClockwise) return;
    Object()->SetRotation(angle);
    if (direction < TURNED_BELOW) Finish(true);
}

void CapsuleLever::OnRelease() {
    DCommon::SetScale(Object(), 1, PRESS_SECONDS);
    OnGuideHandler();
}

void CapsuleLever::Finish(bool byChild) {
    // Comes first, so that a callback which activates the lever again does not have its new
    // listeners and timer removed.
    Deactivate();
    _onTurned(byChild);
}

void CapsuleLever::PlayTurnSounds() const {
    PlaySound("01");
    PlaySound("02");
}

Tween CapsuleLever::Spin() { return Tween::Spin(Object(), -FULL_TURN, SPIN_SECONDS); }

void CapsuleLever::HideHints() {
    OffGuideHandler();
    _particle_readyHandler->SetActive(false);
}

void CapsuleLever::OnGuideHandler() {
    _guideGo->SetActive(true);
    // A killed spin can leave the hand part-way round, so each showing starts from the top.
    _guideGo->SetLocalRotation(0);
    Tween::Spin(_guideGo, -FULL_TURN, GUIDE_SECONDS).SetEase(Ease::Linear);
}

void CapsuleLever::OffGuideHandler() {
    Tween::Kill(_guideGo);
    _guideGo->SetActive(false);
}

void CapsuleLever::PlaySound(std::string_view suffix) const {
    Extension::Play(fmt::format("{}_{}", _soundPrefix, suffix));
}

}  // namespace Tuvani::Velvetpaw
