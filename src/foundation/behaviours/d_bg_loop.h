#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Scrolls the pattern of its object's tiled sprite sideways.
class DBGLoopMaterial : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", _speed); }
    /// True pauses it.
    void Stop(bool active) { _stop = active; }

    float offset = 0;  // tiles

private:
    void Update() override;

    float _speed = 0;  // tenths of a tile a second
    bool _stop = false;
};

/// A piece of scenery that drifts towards x = `endValue`, and from there comes in again at the other side.
class DBGLoopObject : public Component {
public:
    void Describe(Fields& fields) override;

    bool randomX = false;  // start anywhere on the screen
    bool oneshot = false;  // pass only once
    float endValue = 0;
    float speed = 0;  // units a second

private:
    void OnEnable() override;
    void Update() override;

    float sign = 1;
};

}  // namespace Zelva
