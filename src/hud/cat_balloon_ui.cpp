/*
 * Runs a pooled balloon that pops in and out by its scale, follows an object and can close itself
 * after a countdown. Close goes through Hide to ReturnToPool, and QuckClose gets there without the
 * animation. Both stop the countdown and the running tweens first, since these outlive the call
 * that began them.
 */
#include "hud/cat_balloon_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/common/tween_presets.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/base/within_view.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr float POP_SECONDS = 0.5f;
constexpr float BOB_HEIGHT = 10;  // pixels
constexpr float BOB_SECONDS = 2;

}  // namespace

REGISTER_COMPONENT(CatBalloonUI);

void CatBalloonUI::Describe(Fields& fields) {
    UIUserInput::Describe(fields);
    fields("icon", _icon)("talk", _talk)("SubImage", SubImage);
}

void CatBalloonUI::FollowTarget(Ref<SceneObject> target) {
    // Ends the earlier subscription, so that only one target moves the balloon.
    _disposable.Dispose();
    const auto follow = [this, target] {
        if (!target) return;
        const Vec2 at = target->Position() + ShiftIntoView(*GetComponent<RectTransform>(), target->Position());
        if (at != Object()->Position()) Object()->SetPosition(at);
    };
    // Places it now, without waiting for the first late update.
    follow();
    // Late, so that it does not trail a frame behind a walking cat, nor behind the view.
    _disposable = Stream::EveryLateUpdate(this, follow);
}

void CatBalloonUI::SetSprite(const Picture& sprite, float scale) {
    _icon->picture = sprite;
    _icon->SetNativeSize();
    _icon->Object()->SetLocalScale(scale);
}

void CatBalloonUI::OnAutoClose(float duration, Action oncompleted) {
    Release();
    Run(CountDown(duration, oncompleted));
}

Task CatBalloonUI::CountDown(float duration, Action oncompleted) {
    AutoStop = false;
    for (float remaining = duration; remaining > 0;) {
        co_await NextFrame();
        // A pause keeps the time that is left: with 2 seconds to go, it still has 2 when AutoStop
        // is cleared. A duration of zero or less closes without waiting a frame.
        if (!AutoStop) remaining -= Time::Delta();
    }
    Close({}, oncompleted);
}

void CatBalloonUI::Show(const std::string& soundkey, Action onCompleted) {
    DCommon::PlaySound(soundkey);
    // This ends the bobbing too, so DongDong has to be called after Show.
    StopTweens();
    _talk->Object()->SetLocalPosition({0, 0});
    Tween::Scale(Object(), 1, POP_SECONDS).From(0).SetEase(Ease::OutBack).OnComplete(onCompleted);
}

void CatBalloonUI::Hide(const std::string& soundkey, Action onCompleted) {
    DCommon::PlaySound(soundkey);
    // Goes before the shrinking, so that a tap on a vanishing balloon does nothing.
    Release();
    StopTweens();
    Tween::Scale(Object(), 0, POP_SECONDS).SetEase(Ease::InBack).OnComplete(this, [this, onCompleted] {
        SubImage->Object()->SetActive(false);
        onCompleted();
    });
}

void CatBalloonUI::Close(const std::string& soundkey, Action oncompleted) {
    StopAllSteps();
    Hide(soundkey, {this, [this, oncompleted] {
                        ReturnToPool();
                        oncompleted();
                    }});
}

void CatBalloonUI::QuckClose() {
    StopAllSteps();
    Release();
    StopTweens();  // or a closing that has begun would end the balloon's next use
    ReturnToPool();
}

void CatBalloonUI::DongDong() {
    Tween::Kill(_talk->Object());
    // Rises from 0 to 10 in 2 seconds, sinks back in the next 2, and goes on until StopTweens.
    Tween::LocalMoveY(_talk->Object(), BOB_HEIGHT, BOB_SECONDS)
        .From(0)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void CatBalloonUI::StopTweens() {
    Tween::Kill(_talk->Object());
    Tween::Kill(Object());
}

void CatBalloonUI::ReturnToPool() {
    SetEnabled(true);
    SubImage->Object()->SetActive(false);
    Object()->SetLocalScale(0);
    // A balloon that the pool did not spawn just stays where it is, at scale zero.
    if (MObjectPool::IsSpawned(this)) MObjectPool::Recycle(this);
}

}  // namespace Tuvani::Velvetpaw
