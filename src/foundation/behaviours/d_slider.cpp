/*
 * Moves a marker along an upright track and slides the whole panel in and out. Show and Hide share
 * Slide, which also plays the sound and hands on the end callback. The marker's glide is kept in
 * _sequence, so that a new value can replace it and Hide can wait for it.
 */
#include "foundation/behaviours/d_slider.h"

#include "engine/particles/particle_system.h"
#include "foundation/common/tween_presets.h"

namespace Zelva {
namespace {

constexpr float TRACK_END = 2;  // to either side of the middle
constexpr float BELOW_THE_TRACK = -2.1f;
constexpr float HIDDEN_X = -5;

}  // namespace

REGISTER_COMPONENT(DSlider);

void DSlider::Describe(Fields& fields) {
    fields("fillTransform", _fillTransform)("splashParticleSystem", _splashParticleSystem);
}

void DSlider::SetValue(float value, bool tween) {
    // Values beyond 0 to 1 stop at the ends of the track; 0.75 gives y = 1.
    const float y = Lerp(-TRACK_END, TRACK_END, Clamp01(value));
    if (!tween) {
        _splashParticleSystem->Object()->SetActive(true);
        _fillTransform->SetLocalPosition({0, y});
        return;
    }
    // Ends the glide towards the earlier value, or two sequences would move and scale the same
    // marker.
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Append(Tween::Scale(_fillTransform, 1.2f, 0.1f).SetEase(Ease::Linear))
                    .Append(Tween::LocalMoveY(_fillTransform, y, 0.5f))
                    .Append(Tween::Scale(_fillTransform, 1, 0.1f).SetEase(Ease::Linear));
}

void DSlider::Show(std::string soundkey, Action endCallback) {
    _splashParticleSystem->Object()->SetActive(false);
    // Starts just under the place of value 0, which is y = -2.
    _fillTransform->SetLocalPosition({0, BELOW_THE_TRACK});
    Slide(HIDDEN_X, 0, Ease::OutBack, std::move(soundkey), endCallback);
}

void DSlider::Hide(std::string soundkey, Action endCallback) {
    _splashParticleSystem->Object()->SetActive(false);
    Run(SlideOut(std::move(soundkey), endCallback));
}

Task DSlider::SlideOut(std::string soundkey, Action endCallback) {
    // The panel stays in place until the glide is over, and only then does the slide out begin.
    co_await _sequence;
    Slide(0, HIDDEN_X, Ease::InBack, soundkey, endCallback);
}

void DSlider::Slide(float from, float to, Ease ease, std::string soundkey, Action endCallback) {
    const auto panel = Object()->Child(0);
    // A slide that is still running would pull the panel against the new one.
    Tween::Kill(panel);
    panel->SetLocalPosition({from, 0});
    Tween::LocalMoveX(panel, to, 1)
        .SetEase(ease)
        .OnStart(this, [soundkey] { DCommon::PlaySound(soundkey); })
        .OnComplete(endCallback);
}

}  // namespace Zelva
