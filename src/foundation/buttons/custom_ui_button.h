#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/buttons/press_guard.h"
#include "foundation/library.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace Zelva {

/// A UI element that is told when the pointer enters, leaves, presses and releases it.
class UIButtonState : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler {};

/// The library's button: a press clicks and shrinks its picture, and a release over it completes.
class CustomUIButton : public UIButtonState {
public:
    static constexpr float INACTIVE_SIZE = 1;
    static constexpr float ACTIVE_SIZE = 0.8f;

    void Describe(Fields& fields) override;

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    /// Raises onComplete, unless `once` forbids it.
    void OnComplete();

    Event<> onPress;
    Event<> onRelease;
    Event<> onComplete;

    /// What shrinks; by default the button's own image.
    Ref<Image> scaleTarget;
    Ref<AudioSource> audioSource;
    /// Whether the picture's scale shrinks, or its width and height.
    bool isBasedScale = true;
    /// Complete only once each time that the button is enabled.
    bool once = false;
    bool PlayedOnce = false;
    bool Interactouble = true;
    float inactiveSize = INACTIVE_SIZE;
    float activeSize = ACTIVE_SIZE;
    int pressAllowElapsedMilliSec = 1000;

protected:
    void Awake() override;
    void OnEnable() override { PlayedOnce = false; }

    virtual void PlayInstanceSound();
    virtual void SetScaleAcitve() { AnimateTo(activeSize); }
    virtual float ScalingDuration() const { return SCALING_DURATION; }

private:
    static constexpr float SCALING_DURATION = 0.25f;

    void SetScaleInActive() { AnimateTo(inactiveSize); }
    void AnimateTo(float factor);

    bool _isPressed = true;
    bool _isEnter = true;
    PressGuard _guard;
    Vec2 _originTargetSize;
    Vec2 _originTargetScale;
};

/// The game's variant: it can be silent or keep its size, and a drag that begins on it scrolls nothing.
class DCustomUIButton : public CustomUIButton, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDrag(const PointerEventData& event) override {}

    bool IgnoreScale = false;
    bool soundMute = false;

private:
    void PlayInstanceSound() override;
    void SetScaleAcitve() override;
    float ScalingDuration() const override { return 0.3f; }
};

}  // namespace Zelva
