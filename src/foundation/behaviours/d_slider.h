#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class ParticleSystem;
}

namespace Zelva {

/// An upright gauge: a marker on a track of four units. Its first child is the panel, which slides in from the left.
class DSlider : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0 to 1. With `tween` the marker pops and glides; without, it jumps and splashes.
    void SetValue(float value, bool tween);
    void Show(std::string soundkey, Action endCallback = {});
    /// Lets a gliding marker arrive first.
    void Hide(std::string soundkey, Action endCallback = {});
    Vec2 IconPosition() const { return _fillTransform->Position(); }

protected:
    Sequence _sequence;

private:
    Task SlideOut(std::string soundkey, Action endCallback);
    void Slide(float from, float to, Ease ease, std::string soundkey, Action endCallback);

    Ref<SceneObject> _fillTransform;
    Ref<ParticleSystem> _splashParticleSystem;
};

}  // namespace Zelva
