#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// A tween written on its object in a scene or template: a bobbing sign, a pulsing button, a turning sun.
///
///     TweenAnimation: {property: Move, to: [0, 0.1], relative: true, seconds: 1, loops: -1, ease: InOutSine}
class TweenAnimation : public Component {
public:
    /// Move is local. Spin turns by `to` degrees. Fade acts on the object's sprite.
    enum class Property { Move, Scale, Spin, Fade };
    BOOST_DESCRIBE_NESTED_ENUM(Property, Move, Scale, Spin, Fade)

    void Describe(Fields& fields) override;

    /// Starts it, unless it runs already.
    void Play();
    void Kill() { _tween.Kill(); }

private:
    void Start() override;
    void OnDestroy() override { Kill(); }
    Tween MakeTween() const;

    Property _property = Property::Scale;
    Vec2 _to{1, 1};
    float _seconds = 1;
    float _delay = 0;
    Curve _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Yoyo;
    bool _relative = false;
    bool _from = false;
    bool _autoPlay = true;
    Tween _tween;
};

}  // namespace engine
