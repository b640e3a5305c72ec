#pragma once

#include "foundation/library.h"

namespace engine {
class Collider;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw::RunGame {

class RunItemObstacle;

/// Pompitto, who flies beside the cat for a while and throws a star at every obstacle ahead.
class RunItemPompitto : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();
    void Disappear();
    /// Comes in, unless it is there.
    void Refresh();

private:
    void StartSensing();
    void Fire(Ref<RunItemObstacle> obstacle);

    Ref<SkeletonAnimation> _skeleton;
    Ref<Collider> _box;
    Ref<SceneObject> _missileGO;
    Ref<Sprite> _fade;
    Ref<SceneObject> _spawnPoint;
    Subscription _disposable;
    bool _appear = false;
};

}  // namespace Tuvani::Velvetpaw::RunGame
