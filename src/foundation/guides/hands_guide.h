#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class AudioSource;
class Sprite;
class TrailRenderer;
}  // namespace engine

namespace Zelva {

/// An animated hand that shows the child what to do. It is placed inactive; switching its object on starts the
/// animation from the beginning, and switching it off ends it.
class HandsGuide : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void StartHandGuide();
    virtual void StopHandGuide();

    bool playOnWake = true;
    bool loop = true;
    float loopInterval = 3;  // seconds of rest between two showings
    float startDelay = 1;

    Ref<SceneObject> handle;  ///< the hand
    Picture basicSpr;         ///< open
    Picture holdSpr;          ///< pressing
    Ref<TrailRenderer> trailRenderer;
    AudioClip audioClip;

protected:
    void Awake() override;

    /// Shows the gesture once, or for ever if `loop` is set.
    virtual Task Animate() = 0;
    /// Undoes what an animation that is cut short would leave behind.
    virtual void Rest() {}

    Ref<Sprite> Hand() const;
    void PlaySound();
    void SetTrail(bool on);
    /// Gives up the fades of an earlier showing.
    static void SetAlpha(Ref<Sprite> sprite, float alpha);
    void FadeOut(Ref<Sprite> sprite, float seconds) const;

    Curve animationCurve;

private:
    void OnEnable() override;
    void OnDisable() override { Halt(); }
    void Halt();

    Ref<AudioSource> _audioSource;
};

/// Taps a spot.
class HandsGuideTouch : public HandsGuide {
public:
    void Describe(Fields& fields) override;

    float afterDelay = 0.3f;
    float spriteChangeDelay = 0.3f;
    float fadeInDuration = 0.3f;
    Ref<Sprite> pointEffectSRr;

private:
    Task Animate() override;
};

/// Presses a spot and stays, while rings spread from it.
class HandsGuideHold : public HandsGuide {
public:
    void Describe(Fields& fields) override;
    /// These two only log: it runs through `playOnWake` alone.
    void StartHandGuide() override;
    void StopHandGuide() override;

    float pointSpriteChangeInterval = 0.1f;
    float afterDelay = 0.3f;
    float fadeInDuration = 0.3f;
    std::vector<Ref<Sprite>> pointEffectSRrs;

private:
    Task Animate() override;
};

/// Drags from one spot to another, and fades there.
class HandsGuideDrag : public HandsGuide {
public:
    void Describe(Fields& fields) override;

    float moveDuration = 1;
    float moveStartDelay = 0.3f;
    float spriteChangeDelay = 0.3f;
    float fadeOutDuration = 0.3f;
    Ref<SceneObject> startSpot;
    Ref<SceneObject> endSpot;

protected:
    void GoToStart();

private:
    Task Animate() override;
    Sequence OneDrag(Vec2 end);
};

/// Drags to and fro between two spots.
class HandsGuideDragTwoSide : public HandsGuideDrag {
private:
    Task Animate() override;
};

/// Draws an arc, there and back.
class HandsGuideCircle : public HandsGuide {
public:
    void Describe(Fields& fields) override;

    float radius = 1;
    float rotateDuration = 1;
    float rotateAngle = 60;
    Ref<SceneObject> circle;
    Ref<SceneObject> pivot;  ///< a point on the circle, which the hand follows

protected:
    Task Turn(float toDegrees, Curve ease);

private:
    void Awake() override;
    Task Animate() override;
    void Rest() override;
};

/// Goes round and round, clockwise.
class HandsGuideAllSide : public HandsGuideCircle {
public:
    HandsGuideAllSide() { rotateAngle = 360; }

private:
    Task Animate() override;
};

}  // namespace Zelva
