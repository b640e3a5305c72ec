/*
 * Turns pointer events into press, release and completion, with a click sound and a shrinking
 * picture. _isEnter and _isPressed together decide whether a release completes: the press must
 * have been accepted and the pointer must still be over the button. The scaling starts from the
 * size and scale stored in Awake. The derived DCustomUIButton overrides the virtual steps for
 * sound and shrinking.
 */
#include "foundation/buttons/custom_ui_button.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Zelva {
namespace {

/// The middle of the rectangle stays where it is, wherever its pivot may be.
void ScaleAboutMiddle(Ref<RectTransform> rect, Vec2 to, float seconds) {
    const Ref<SceneObject> object = rect->Object();
    const auto setScale = [rect, object](Vec2 scale) {
        // Shrinking draws the middle towards the pivot, and the shift makes up for it. With the
        // middle 50 to the right of the pivot, going from scale 1 to 0.8 moves the object 10 to
        // the right.
        const Vec2 shift = rect->LocalRect().Center() * (object->LocalScale() - scale);
        // The shift is measured along the object's own axes, so it is rotated before it is added
        // to a position in the parent.
        object->SetLocalPosition(object->LocalPosition() + Rotated(shift, object->LocalRotation()));
        object->SetLocalScale(scale);
    };
    Tween::To(object, [object] { return object->LocalScale(); }, setScale, to, seconds);
}

}  // namespace

REGISTER_COMPONENT(CustomUIButton);
REGISTER_COMPONENT(DCustomUIButton);

void CustomUIButton::Describe(Fields& fields) {
    fields("scaleTarget", scaleTarget)("isBasedScale", isBasedScale)("once", once)("Interactouble", Interactouble);
    fields("inactiveSize", inactiveSize)("activeSize", activeSize)("pressAllowElapsedMilliSec",
                                                                   pressAllowElapsedMilliSec);
}

void CustomUIButton::Awake() {
    if (!scaleTarget) scaleTarget = GetComponent<Image>();
    if (!scaleTarget) return;
    // Every later scaling multiplies these originals, so repeated presses do not add up: a width
    // of 200 goes to 160 and back to 200.
    _originTargetSize = scaleTarget->GetRectTransform()->SizeDelta();
    _originTargetScale = scaleTarget->Object()->LocalScale();
}

void CustomUIButton::OnPointerEnter(const PointerEventData&) {
    if (Interactouble) _isEnter = true;
}

void CustomUIButton::OnPointerExit(const PointerEventData&) {
    if (!Interactouble) return;
    _isEnter = false;
    // The picture grows back as the finger slides off, since a release outside does not restore
    // it.
    if (_isPressed) SetScaleInActive();
}

void CustomUIButton::OnPointerDown(const PointerEventData&) {
    if (!Interactouble) return;
    // A refused press makes no sound and raises no onPress. Once an earlier release has cleared
    // _isPressed, letting go of a refused press still raises onRelease but completes nothing.
    if (!_guard.Accept(pressAllowElapsedMilliSec)) return Log::Debug("연타하지마세요");
    PlayInstanceSound();
    onPress.Invoke();
    _isPressed = true;
    if (_isEnter) SetScaleAcitve();
}

void CustomUIButton::OnPointerUp(const PointerEventData&) {
    if (!Interactouble) return;
    onRelease.Invoke();
    if (_isEnter && _isPressed) {
        OnComplete();
        SetScaleInActive();
    }
    _isPressed = false;
}

void CustomUIButton::OnComplete() {
    // PlayedOnce is touched only if `once` is set; the first call sets it and passes. BackKey
    // calls this method directly, so its completions count as well.
    if (once && std::exchange(PlayedOnce, true)) return;
    onComplete.Invoke();
}

// The click goes past the sound manager, so that it is heard in every scene, whatever table is installed.
void CustomUIButton::PlayInstanceSound() {
    const AudioClip click = AudioClip::Find("PopupResources/Sound/DefaultButton");
    if (!click) return;
    // The sound has an object of its own, so it does not stop when the completion hides or
    // destroys the button.
    audioSource = SceneObject::Create("CustomUI Button Instance SoundSource")->AddComponent<AudioSource>();
    audioSource->SetClip(click);
    audioSource->Play();
    // One second beyond the clip's length, so that the end is not cut off.
    Destroy(audioSource->Object(), click.Length() + 1);
}

void CustomUIButton::AnimateTo(float factor) {
    if (!scaleTarget) return;
    if (isBasedScale) {
        ScaleAboutMiddle(scaleTarget->GetRectTransform(), _originTargetScale * factor, ScalingDuration());
    } else {
        Tween::SizeDelta(scaleTarget, _originTargetSize * factor, ScalingDuration());
    }
}

void DCustomUIButton::Describe(Fields& fields) {
    CustomUIButton::Describe(fields);
    fields("IgnoreScale", IgnoreScale)("soundMute", soundMute);
}

void DCustomUIButton::PlayInstanceSound() {
    if (!soundMute) CustomUIButton::PlayInstanceSound();
}

void DCustomUIButton::SetScaleAcitve() {
    // Only the shrinking is skipped. SetScaleInActive still runs, which changes nothing visible
    // while inactiveSize is 1.
    if (!IgnoreScale) CustomUIButton::SetScaleAcitve();
}

}  // namespace Zelva
