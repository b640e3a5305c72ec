/*
 * Builds ready-made motions from tweens: pops, shakes, slides, popups, touch hints and blinking. A
 * sound starts with the call or, in the hints and the blinking, from a callback inside the
 * sequence, so that it comes again with each round. The caller's end action hangs on completion,
 * which a motion that loops for ever does not reach. Such motions are given back as a handle, and
 * the caller keeps it to stop them, for a sequence with ReleaseSequnce.
 */
#include "foundation/common/tween_presets.h"

#include "engine/render/sprite.h"
#include "foundation/input/user_input.h"
#include "services/sound/extension.h"

namespace Zelva::DCommon {
namespace {

constexpr float SLIDE_SECONDS = 1;
constexpr float RESET_JUMP_HEIGHT = 0.35f;
constexpr float GUIDE_SHOWN_SECONDS = 4;

// Four legs of 0.2 seconds go to `scale`, back, there and back again, so a pulse takes 0.8 seconds
// and ends at the scale it began with.
Sequence AppendPulse(Sequence sequence, Ref<SceneObject> trans, std::string soundKey, Action onStart, float scale) {
    return sequence
        .AppendCallback(trans,
                        [=] {
                            PlaySound(soundKey);
                            onStart();
                        })
        .Append(Tween::Scale(trans, scale, 0.2f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo));
}

}  // namespace

void PlaySound(std::string_view soundKey) {
    if (!soundKey.empty()) Extension::Play(soundKey);
}

void DelayCallback(float time, Action callback) { Tween::DelayedCall(time, std::move(callback)); }

Tween SetScale(Ref<SceneObject> trans, float value, float duration, Action onendCallback) {
    return Tween::Scale(trans, value, duration).SetEase(Ease::InOutQuad).OnComplete(onendCallback);
}

void SetScaleRelative(Ref<SceneObject> trans, float duration, Action onendCallback) {
    // The x scale is read at the call: 0.5 gives a target of 0.6, and a second call once that is
    // reached gives 0.72.
    SetScale(trans, trans->LocalScale().x * 1.2f, duration, onendCallback);
}

void Tween_Object_Scaling(Ref<SceneObject> tr, float ratio, float delay, float duration, Action endCallback) {
    // Each of the two legs lasts `duration`, so `endCallback` comes after `delay` plus twice that.
    // A ratio of 2 squashes to 2.2 by 1.8.
    Tween::Scale(tr, Vec2(1.1f, 0.9f) * ratio, duration)
        .SetDelay(delay)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(endCallback);
}

Sequence Tween_Object_Failed_Width(Ref<SceneObject> transform, float x, int loopcount, float duration) {
    const float middle = transform->LocalPosition().x;
    return Sequence::Create(transform)
        .Append(Tween::LocalMoveX(transform, middle + x, duration))
        .Append(Tween::LocalMoveX(transform, middle - x, duration))
        .SetLoops(loopcount, LoopType::Yoyo);
}

Sequence Tween_Object_Failed_Angle(Ref<SceneObject> transform, float angle, float duration) {
    const Sequence wobble = Sequence::Create(transform).SetLoops(2);
    // `wobble` is a handle, so the sequence behind it takes the legs although it is const. Each
    // round ends at angle 0, whatever the rotation was before.
    for (const float to : {angle, -angle, 0.0f}) wobble.Append(Tween::LocalRotate(transform, to, duration));
    return wobble;
}

void Tween_Object_Reset(Ref<SceneObject> tr, std::string_view soundKey, Vec2 position, Action onendCallback,
                        float duration) {
    PlaySound(soundKey);
    const auto input = tr->GetComponent<UserInput>();
    if (input) input->SetEnabled(false);
    Tween::LocalJump(tr, position, RESET_JUMP_HEIGHT, 1, duration).OnComplete(tr, [input, onendCallback] {
        // Input comes back before `onendCallback` runs, so the callback can still switch it off.
        if (input) input->SetEnabled(true);
        onendCallback();
    });
}

void Tween_Object_Show(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback, float interval) {
    PlaySound(soundKey);
    Tween::LocalMoveX(transform, 0, SLIDE_SECONDS).SetDelay(interval).SetEase(Ease::OutBack).OnComplete(onendCallback);
}

void Tween_Object_ShowFrom(Ref<SceneObject> transform, std::string_view soundKey, float x, Action endCallback) {
    PlaySound(soundKey);
    // From() turns x into the start, and the present local x becomes the goal.
    Tween::LocalMoveX(transform, x, SLIDE_SECONDS).From().SetEase(Ease::OutBack).OnComplete(endCallback);
}

void Tween_Object_Hide(Ref<SceneObject> transform, std::string_view soundKey, float posX, Action onendCallback) {
    PlaySound(soundKey);
    Tween::LocalMoveX(transform, posX, SLIDE_SECONDS).SetEase(Ease::InBack).OnComplete(onendCallback);
}

void Tween_Popup_Show(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback, bool from) {
    PlaySound(soundKey);
    // With `from` the present scale is the goal, so it must not be 0 already; without it, growth
    // starts from the present scale, which the caller sets beforehand.
    const Tween growth =
        from ? Tween::Scale(transform, 0, SLIDE_SECONDS).From() : Tween::Scale(transform, 1, SLIDE_SECONDS);
    growth.SetEase(Ease::OutBack).OnComplete(onendCallback);
}

void Tween_Popup_Hide(Ref<SceneObject> transform, std::string_view soundKey, Action onendCallback) {
    PlaySound(soundKey);
    Tween::Scale(transform, 0, SLIDE_SECONDS).SetEase(Ease::InBack).OnComplete(onendCallback);
}

Sequence Tween_TouchGuide_Wait_Scale(Ref<SceneObject> trans, std::string soundKey, Action onStartCallback, float scale,
                                     float interval) {
    // The pause is part of the loop and also precedes the first pulse: with an interval of 3,
    // pulses begin at 3 and 6.8 seconds.
    return AppendPulse(Sequence::Create(trans).AppendInterval(interval), trans, soundKey, onStartCallback, scale)
        .SetLoops(-1);
}

Sequence Tween_TouchGuideChild_Wait_Scale(Ref<SceneObject> trans, std::string soundKey, Action onStartCallback,
                                          Action onEndCallback, float scale) {
    return AppendPulse(Sequence::Create(trans), trans, soundKey, onStartCallback, scale).OnComplete(onEndCallback);
}

Sequence Tween_Guide_GameObjectActiveToggle(Ref<SceneObject> go, std::string soundkey, float delay,
                                            Action startCallback) {
    go->SetActive(false);
    const auto show = [=] {
        // When something else has shown the object already, sound and callback are left out for
        // this round.
        if (go->IsActive()) return;
        go->SetActive(true);
        PlaySound(soundkey);
        startCallback();
    };
    // With a delay of 3 the object is shown from 3 to 7 seconds, where the round ends, and again
    // from 10.
    return Sequence::Create(go)
        .InsertCallback(delay, go, show)
        .InsertCallback(delay + GUIDE_SHOWN_SECONDS, go, [go] { go->SetActive(false); })
        .SetLoops(-1);
}

// `interval` is an opacity, not a time: 0.5 switches between 0.5 and 1. The sound comes with each
// dimming, once a second.
Sequence Tween_Spriterenderer_Blink(Ref<Sprite> sr, std::string soundKey, float interval) {
    const auto dim = [=] {
        PlaySound(soundKey);
        sr->color.a = interval;
    };
    return Sequence::Create(sr)
        .InsertCallback(0.5f, sr, dim)
        .InsertCallback(1, sr, [=] { sr->color.a = 2 * interval; })
        .SetLoops(-1);
}

Tween Tween_DOONGDOONG(Ref<SceneObject> tr, float endValue, float duration) {
    return Tween::LocalMoveY(tr, endValue, duration).From(0.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void SetFloatTween(float value, float end, float duration, Callback<float> onvaluechanged, Action onCompleted) {
    // The tween belongs to the owner of the value callback, as there is no object here that it
    // moves.
    Tween::Value(onvaluechanged.GetOwner(), value, end, duration, onvaluechanged).OnComplete(onCompleted);
}

void ReleaseSequnce(Sequence sequence) { sequence.Kill(); }

}  // namespace Zelva::DCommon
