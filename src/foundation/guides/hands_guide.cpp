/*
 * Plays hand gestures as tasks: the base class starts, restarts and ends them, and each derived
 * class writes its gesture in `Animate`. Enabling the object starts the gesture if `playOnWake` is
 * set; disabling it goes through `Halt`, which stops the steps, kills the hand's tweens and calls
 * `Rest`. Touch and hold fade their sprites with separate tweens, the one-way drag puts a whole
 * showing into one sequence on the hand, and the circles spin an object while the hand follows a
 * point.
 */
#include "foundation/guides/hands_guide.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "engine/tween/tween.h"

namespace Zelva {
namespace {

constexpr float DRAG_APPEAR_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(HandsGuideTouch);
REGISTER_COMPONENT(HandsGuideHold);
REGISTER_COMPONENT(HandsGuideDrag);
REGISTER_COMPONENT(HandsGuideDragTwoSide);
REGISTER_COMPONENT(HandsGuideCircle);
REGISTER_COMPONENT(HandsGuideAllSide);

void HandsGuide::Describe(Fields& fields) {
    fields("playOnWake", playOnWake)("loop", loop)("loopInterval", loopInterval)("startDelay", startDelay);
    fields("animationCurve", animationCurve)("handle", handle)("basicSpr", basicSpr)("holdSpr", holdSpr);
    fields("trailRenderer", trailRenderer)("audioClip", audioClip);
}

void HandsGuide::Awake() {
    // Applied once: a width of 0.2 under a scale of 1.5 becomes 0.3, and a later change of scale
    // does not reach it.
    if (trailRenderer) trailRenderer->startWidth *= Object()->LocalScale().x;
    _audioSource = Object()->AddComponent<AudioSource>();
    _audioSource->SetClip(audioClip);
}

void HandsGuide::OnEnable() {
    if (playOnWake) Run(Animate());
}

void HandsGuide::StartHandGuide() {
    Log::Debug("StartHandGuide");
    // Otherwise a second animation would run beside the first and move the same hand.
    Halt();
    Run(Animate());
}

void HandsGuide::StopHandGuide() {
    Log::Debug("StopHandGuide");
    Halt();
}

void HandsGuide::Halt() {
    // First, so that no step is left to start a new tween on the hand after the kill. Fades begun
    // by `FadeOut` belong to the sprite and not to the hand; the next `SetAlpha` ends those.
    StopAllSteps();
    Tween::Kill(handle);
    Rest();
}

Ref<Sprite> HandsGuide::Hand() const { return handle->GetComponentInChildren<Sprite>(); }

void HandsGuide::PlaySound() { _audioSource->Play(); }

void HandsGuide::SetTrail(bool on) {
    if (!trailRenderer) return;
    trailRenderer->emitting = on;
    // The drawn trail is dropped on either switch, so the hand's jump back to its start leaves no
    // streak.
    trailRenderer->Clear();
}

void HandsGuide::SetAlpha(Ref<Sprite> sprite, float alpha) {
    // A fade still running would overwrite the alpha set here.
    Tween::Kill(sprite);
    sprite->color.a = alpha;
}

void HandsGuide::FadeOut(Ref<Sprite> sprite, float seconds) const {
    Tween::Fade(sprite, 0, seconds).SetEase(animationCurve);
}

void HandsGuideTouch::Describe(Fields& fields) {
    HandsGuide::Describe(fields);
    fields("afterDelay", afterDelay)("spriteChangeDelay", spriteChangeDelay)("fadeInDuration", fadeInDuration);
    fields("pointEffectSRr", pointEffectSRr);
}

Task HandsGuideTouch::Animate() {
    pointEffectSRr->Object()->SetActive(false);
    // Waited once, before the first round. With the defaults a round then takes 0.3 s open, 0.15 s
    // pressed, 0.3 s open again and 3.3 s of fade and rest, 4.05 s in all.
    co_await Seconds(startDelay);
    do {
        SetAlpha(Hand(), 1);
        Hand()->picture = basicSpr;
        co_await Seconds(spriteChangeDelay);

        if (loop) PlaySound();
        Hand()->picture = holdSpr;
        SetAlpha(pointEffectSRr, 1);
        pointEffectSRr->Object()->SetActive(true);
        co_await Seconds(spriteChangeDelay * 0.5f);

        Hand()->picture = basicSpr;
        co_await Seconds(afterDelay);

        FadeOut(Hand(), fadeInDuration);
        FadeOut(pointEffectSRr, fadeInDuration);
        co_await Seconds(fadeInDuration + loopInterval);
    } while (loop);
}

void HandsGuideHold::Describe(Fields& fields) {
    HandsGuide::Describe(fields);
    fields("pointSpriteChangeInterval", pointSpriteChangeInterval)("afterDelay", afterDelay);
    fields("fadeInDuration", fadeInDuration)("pointEffectSRrs", pointEffectSRrs);
}

void HandsGuideHold::StartHandGuide() { Log::Debug("StartHandGuide"); }
void HandsGuideHold::StopHandGuide() { Log::Debug("StopHandGuide"); }

Task HandsGuideHold::Animate() {
    constexpr float RING_ALPHA = 0.7f;
    while (true) {
        SetAlpha(Hand(), 1);
        Hand()->picture = basicSpr;
        for (const auto& ring : pointEffectSRrs) ring->Object()->SetActive(false);
        // Inside the loop, so each round waits for it again. With three rings and the defaults a
        // round takes 1 + 0.3 + 0.3 + 3.3 = 4.9 s.
        co_await Seconds(startDelay);

        PlaySound();
        Hand()->picture = holdSpr;
        for (const auto& ring : pointEffectSRrs) {
            co_await Seconds(pointSpriteChangeInterval);
            SetAlpha(ring, RING_ALPHA);
            ring->Object()->SetActive(true);
        }
        // A single showing ends with the hand pressed and its rings left on.
        if (!loop) co_return;
        co_await Seconds(afterDelay);

        FadeOut(Hand(), fadeInDuration);
        for (const auto& ring : pointEffectSRrs) FadeOut(ring, fadeInDuration);
        co_await Seconds(fadeInDuration + loopInterval);
    }
}

void HandsGuideDrag::Describe(Fields& fields) {
    HandsGuide::Describe(fields);
    fields("moveDuration", moveDuration)("moveStartDelay", moveStartDelay)("spriteChangeDelay", spriteChangeDelay);
    fields("fadeOutDuration", fadeOutDuration)("startSpot", startSpot)("endSpot", endSpot);
}

void HandsGuideDrag::GoToStart() {
    SetTrail(false);
    handle->SetPosition(startSpot->Position());
    Hand()->picture = basicSpr;
}

Task HandsGuideDrag::Animate() {
    GoToStart();
    if (loop) co_await Seconds(startDelay);
    // Read once, so an end spot that moves later does not change a running loop; the start spot is
    // read anew in each round.
    const Vec2 end = endSpot->Position();
    do {
        GoToStart();
        co_await OneDrag(end);
    } while (loop);
}

// The sequence belongs to the hand, and so ends when the guide is halted.
Sequence HandsGuideDrag::OneDrag(Vec2 end) {
    const auto press = [this] {
        if (loop) PlaySound();
        Hand()->picture = holdSpr;
        SetTrail(true);
    };
    // With the defaults the hand arrives at 0.3 + 0.3 + 1 = 1.6 s, before any easing: it presses
    // at 0.3, moves from 0.6 and fades from 1.6 to 1.9. In a loop the interval of 1.6 + 3 s keeps
    // the sequence open for the rest.
    const float arrival = spriteChangeDelay + moveStartDelay + moveDuration;
    const Sequence drag = Sequence::Create(handle)
                              .AppendInterval(arrival + (loop ? loopInterval : 0))
                              .Insert(0, Tween::Fade(Hand(), 1, std::min(DRAG_APPEAR_SECONDS, arrival)))
                              .InsertCallback(spriteChangeDelay, this, press)
                              .Insert(arrival - moveDuration, Tween::Move(handle, end, moveDuration))
                              .InsertCallback(arrival, this, [this] { SetTrail(false); })
                              .Insert(arrival, Tween::Fade(Hand(), 0, fadeOutDuration));
    // In a loop the curve is set on the sequence as a whole, not just on the move.
    return loop ? drag.SetEase(animationCurve) : drag;
}

Task HandsGuideDragTwoSide::Animate() {
    GoToStart();
    co_await Seconds(startDelay + spriteChangeDelay);
    Hand()->picture = holdSpr;
    co_await Seconds(moveStartDelay);
    do {
        // In a loop the sound goes with the way there and not with the way back. A single showing
        // skips the rest between the two, and ends at the start spot with the hand still pressed.
        for (const Ref<SceneObject>& spot : std::array{endSpot, startSpot}) {
            SetTrail(true);
            if (loop && spot == endSpot) PlaySound();
            co_await Tween::Move(handle, spot->Position(), moveDuration);
            if (!loop) continue;
            SetTrail(false);
            co_await Seconds(loopInterval);
        }
    } while (loop);
}

void HandsGuideCircle::Describe(Fields& fields) {
    HandsGuide::Describe(fields);
    fields("radius", radius)("rotateDuration", rotateDuration)("rotateAngle", rotateAngle)("circle", circle)("pivot",
                                                                                                             pivot);
}

void HandsGuideCircle::Awake() {
    HandsGuide::Awake();
    circle->SetLocalScale(radius);
    handle->SetLocalPosition({0, radius});
}

void HandsGuideCircle::Rest() {
    // `Halt` kills the tweens of the hand, but the spin belongs to the circle. Back at zero, the
    // next showing turns through the full angle again.
    Tween::Kill(circle);
    circle->SetLocalRotation(0);
}

Task HandsGuideCircle::Turn(float toDegrees, Curve ease) {
    // Spins by what is left to the wanted angle: from 0 to 60 that is 60, and from 60 back to 0 it
    // is -60.
    co_await Tween::Spin(circle, toDegrees - circle->LocalRotation(), rotateDuration)
        .SetEase(ease)
        .OnUpdate(this, [this] { handle->SetPosition(pivot->Position()); });
}

Task HandsGuideCircle::Animate() {
    if (loop) co_await Seconds(1);
    while (true) {
        SetTrail(true);
        if (loop) PlaySound();
        co_await Turn(rotateAngle, Ease::OutQuad);
        if (!loop) co_return;
        co_await Seconds(2 * loopInterval);  // the rest after the way there, and the one before the way back
        co_await Turn(0, Ease::InQuad);
    }
}

Task HandsGuideAllSide::Animate() {
    do {
        // Each round starts from zero, so that it turns by the full `-rotateAngle`; otherwise what
        // is left to turn would depend on where the last round ended.
        circle->SetLocalRotation(0);
        co_await Turn(-rotateAngle, Ease::Linear);
    } while (loop);
}

}  // namespace Zelva
