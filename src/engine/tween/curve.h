#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class FieldValue;

/// An authored function of time. As a field it is the name of an ease, or keys such as `[[0, 0], [0.7, 1.1], [1, 1]]`
/// through which it runs smoothly, never swinging past one. The default is linear from 0 to 1.
class Curve {
public:
    Curve() = default;
    Curve(Ease ease, float overshoot = DEFAULT_OVERSHOOT) : _ease(ease), _overshoot(overshoot) {}
    /// Each key is (time, value), in rising time.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    /// Before the first key and after the last, their values hold.
    float Evaluate(float time) const;

private:
    float SlopeAt(size_t key) const;

    Ease _ease = Ease::Linear;
    float _overshoot = DEFAULT_OVERSHOOT;
    std::vector<Vec2> _keys;
};

void ReadField(const FieldValue& value, Curve& curve);

}  // namespace engine
