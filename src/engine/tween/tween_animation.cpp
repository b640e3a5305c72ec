/*
 * Builds a tween from the described fields and keeps its handle, by which Play tells whether a run
 * is still going. Start plays it if the fields ask for that, and after it has ended Play makes a
 * new one.
 */
#include "engine/tween/tween_animation.h"

#include "engine/render/sprite.h"

namespace engine {

REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::Describe(Fields& fields) {
    fields("property", _property)("to", _to)("relative", _relative)("from", _from);
    fields("seconds", _seconds)("delay", _delay)("ease", _ease)("loops", _loops)("loopType", _loopType);
    fields("autoPlay", _autoPlay);
}

void TweenAnimation::Start() {
    if (_autoPlay) Play();
}

void TweenAnimation::Play() {
    if (_tween) return;
    _tween = MakeTween().SetDelay(_delay).SetEase(_ease).SetLoops(_loops, _loopType);
    // Must come before From, which fixes both ends at once and would miss a later change.
    if (_relative) _tween.SetRelative();
    if (_from) _tween.From();
}

Tween TweenAnimation::MakeTween() const {
    switch (_property) {
        case Property::Move: return Tween::LocalMove(Object(), _to, _seconds);
        case Property::Scale: return Tween::Scale(Object(), _to, _seconds);
        case Property::Spin: return Tween::Spin(Object(), _to.x, _seconds);
        case Property::Fade: return Tween::Fade(GetComponent<Sprite>(), _to.x, _seconds);
    }
    return {};
}

}  // namespace engine
