#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The parts of an egg, a baby or a grown cat.
class CatObject : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::SkeletonAnimation> SkeletonAnimation;
    Ref<SceneObject> BalloonPivot;  ///< what a speech balloon follows
    Ref<Sprite> Landing;            ///< marks the floor below a carried cat
    Ref<SceneObject> CatchTail;     ///< sparkles behind a carried cat
    Ref<SceneObject> FlyTail;       ///< sparkles behind Pompitto in flight
    Ref<SceneObject> ModelTransform;
};

}  // namespace Tuvani::Velvetpaw
