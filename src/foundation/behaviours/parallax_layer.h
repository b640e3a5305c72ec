#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Scenery at a distance: it goes part of the way with the main camera, and so seems to pass more slowly.
class ParallaxLayer : public Component {
public:
    void Describe(Fields& fields) override { fields("follow", _follow); }

private:
    void Awake() override { _home = Object()->Position(); }
    void LateUpdate() override;

    float _follow = 0.5f;  // 1 stands still on the screen; below 0 it passes faster, as near things do
    Vec2 _home{0, 0};      // where it is while the camera is at x 0
};

}  // namespace Zelva
