/*
 * Drives the capsules of a machine, both the many in the globe and the single one that drops out.
 * DressBalls collects the globe's capsules, and BallShake picks from that list, so it kicks
 * nothing sensible until DressBalls has run. Shake starts loops that end only with ShakeOff. The
 * single capsule then passes through DropBall, TakeOutBall and PresentBall, and the tweens these
 * return let a caller wait for each move.
 */
#include "world/capsule/capsule_globe.h"

#include "engine/physics/physics.h"
#include "foundation/common/d_common.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::array COLORS{"blue", "purple", "red"};
constexpr float BOB_HEIGHT = 0.025f;
constexpr float BOB_SECONDS = 0.25f;
constexpr float KICK_FORCE = 200;
constexpr float KICK_SPREAD = 1.5f;
constexpr float TRAY_Y = -2.3f;
constexpr float DROPPED_SCALE = 0.4f;
constexpr float DROP_SECONDS = 0.5f;
constexpr float PRESENT_SECONDS = 1;

// Wraps round, so more balls than colours is fine. DressBalls counts from 1: its first four balls
// are purple, red, blue and purple.
const char* GetColorName(size_t index) { return COLORS[index % COLORS.size()]; }

void Paint(Ref<SkeletonAnimation> ball, const char* color) { DCommon::SetSkin(ball, fmt::format("item_{}", color)); }

}  // namespace

REGISTER_COMPONENT(CapsuleGlobe);

void CapsuleGlobe::Describe(Fields& fields) {
    fields("ballPivot", _ballPivot)("ballSkeletonAnimation", _ballSkeletonAnimation)("frontOrder", _frontOrder);
    fields("readySkeletonAnimation", _readySkeletonAnimation)("particle_shake", _particle_shake);
}

void CapsuleGlobe::DressBalls() {
    _ballsSkeletonAnimations = _ballPivot->GetComponentsInChildren<SkeletonAnimation>();
    size_t index = 0;
    for (const auto& ball : _ballsSkeletonAnimations) Paint(ball, GetColorName(++index));
}

// Each step lasts 0.25 seconds, up by 0.025 or back down, and `onBob` follows both kinds. The loop
// count of -1 means without end.
void CapsuleGlobe::Shake(Ref<SceneObject> machine, Action onBob) {
    _readySkeletonAnimation->SetAnimation(0, "ready", true);
    _particle_shake->SetActive(true);
    Tween::LocalMoveY(machine, BOB_HEIGHT, BOB_SECONDS)
        .SetRelative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .OnStepComplete(onBob);
}

void CapsuleGlobe::BallShake(int count) {
    for (const int index : DCommon::GetRandomIndexList(count, static_cast<int>(_ballsSkeletonAnimations.size()))) {
        // Sideways the force lies between -300 and 300, upwards it is always 200.
        const Vec2 direction{Random::Range(-KICK_SPREAD, KICK_SPREAD), 1};
        _ballsSkeletonAnimations[index]->Object()->GetComponentInParent<Rigidbody>()->AddForce(direction * KICK_FORCE);
    }
}

void CapsuleGlobe::ShakeOff(Ref<SceneObject> machine, float restY) {
    _particle_shake->SetActive(false);
    _readySkeletonAnimation->ClearTrack(0);
    _readySkeletonAnimation->Object()->SetActive(false);
    // The endless bob must be killed before the new move starts, or both would pull at the same
    // height. It may stop anywhere in its swing, hence the short glide to `restY`.
    Tween::Kill(machine);
    Tween::LocalMoveY(machine, restY, 0.1f);
}

Tween CapsuleGlobe::DropBall() {
    Paint(Ball(), Random::Pick(COLORS));
    Tween::Scale(Ball()->Object(), DROPPED_SCALE, DROP_SECONDS).SetEase(Ease::InQuad);
    // Shrinking and falling take equally long, so whoever waits for the returned fall has waited
    // for both.
    return Tween::LocalMoveY(Ball()->Object(), TRAY_Y, DROP_SECONDS).SetEase(Ease::OutBounce);
}

void CapsuleGlobe::TakeOutBall(Ref<SceneObject> parent) {
    Ball()->Object()->SetParent(parent);
    // With its mask interaction off, the capsule is drawn in full wherever it goes next.
    Ball()->maskInteraction = MaskInteraction::None;
    Ball()->sortingOrder = _frontOrder;
}

Tween CapsuleGlobe::PresentBall(Vec2 position) {
    Tween::Scale(Ball()->Object(), 1, PRESENT_SECONDS);
    return Tween::Jump(Ball()->Object(), position, 1, 1, PRESENT_SECONDS);
}

}  // namespace Tuvani::Velvetpaw
