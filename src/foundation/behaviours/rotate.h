#pragma once

#include "foundation/library.h"

namespace Zelva {

BOOST_DEFINE_ENUM_CLASS(MoveAxisState, X, Y, Z)

/// Shows an object turned about an axis. Seen flat, a turn about x or y narrows it, like a spinning coin.
void TurnAbout(Ref<SceneObject> object, MoveAxisState axis, float degrees, Vec2 restScale);

/// Spins its object about the upright axis.
class Rotate : public Component {
private:
    void Start() override { _restScale = Object()->LocalScale(); }
    void Update() override;

    float angle = 0;
    Vec2 _restScale;
};

}  // namespace Zelva
