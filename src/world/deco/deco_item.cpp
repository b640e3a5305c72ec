/*
 * Answers the release of a finger on a piece of scenery. OnRelease puts the input to rest first
 * and then either flips the loop of a switch or plays a motion once. The object's name selects the
 * curtain, moon and palm tricks, so renaming the object changes what a tap does.
 */
#include "world/deco/deco_item.h"

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SWITCH_REST_SECONDS = 1;
constexpr float COCONUT_FALL_SECONDS = 1.05f;

}  // namespace

REGISTER_COMPONENT(DecoItem);

void DecoItem::Describe(Fields& fields) { fields("soundkey", _soundkey)("isToggle", _isToggle); }

void DecoItem::Awake() {
    _userInput = GetComponent<UserInput>();
    _skeletonAnimation = GetComponent<SkeletonAnimation>();
}

void DecoItem::Start() {
    _skeletonAnimation->SetAnimation(0, Object()->Name() == "curtain" ? "idle_01" : "idle", true);
    _userInput->onRelease.Add(this, &DecoItem::OnRelease);
    InputManager::Instance()->SortByZOrder();
}

void DecoItem::SetInteraction(bool active) {
    _active = active;
    // Works before Awake too, when _userInput is still empty.
    GetComponent<UserInput>()->SetEnabled(active);
}

void DecoItem::OnRelease() {
    if (!_active) return;
    const bool isInside = _userInput->IsTapped();
    RestFor(_isToggle ? SWITCH_REST_SECONDS : _skeletonAnimation->AnimationDuration("touch"));
    // A switch flips wherever the finger lifts, but only at a tap.
    if (_isToggle) {
        if (InputManager::Instance()->IsTap()) Switch();
    } else if (isInside) {
        React();
    }
}

void DecoItem::RestFor(float seconds) {
    _userInput->SetEnabled(false);
    // Reads _active when the rest ends, so scenery that was switched off meanwhile stays off.
    Stream::After(this, seconds, [this] { _userInput->SetEnabled(_active); });
}

void DecoItem::Switch() {
    _toggle = !_toggle;
    _skeletonAnimation->SetAnimation(0, _toggle ? "touch" : "idle", true);
    if (_toggle) DCommon::PlaySound(_soundkey);
}

void DecoItem::React() {
    DCommon::PlaySound(_soundkey);
    const std::string& name = Object()->Name();
    if (name == "curtain") return DrawCurtain();
    if (name == "moon") return Object()->Child(0)->SetActive(true);

    _skeletonAnimation->SetAnimation(0, "touch", false);
    _skeletonAnimation->AddAnimation(0, "idle", true);
    if (name != "palm") return;
    Stream::After(this, COCONUT_FALL_SECONDS, [this] {
        // The bone is read after the delay, so the burst appears where the animation has brought
        // it by then.
        PlayEffect("toy/12_mini_spread_busrt", _skeletonAnimation->FindBone("outside_deco_palm_7").WorldPosition());
    });
}

void DecoItem::DrawCurtain() {
    // The playing animation is the curtain's only state: idle_01 leads to touch and then idle_02,
    // and whatever else is playing, touch included, leads back to idle_01.
    if (_skeletonAnimation->AnimationName() == "idle_01") {
        _skeletonAnimation->SetAnimation(0, "touch", false);
        _skeletonAnimation->AddAnimation(0, "idle_02", false);
    } else {
        _skeletonAnimation->SetAnimation(0, "idle_01", true);
    }
}

}  // namespace Tuvani::Velvetpaw
