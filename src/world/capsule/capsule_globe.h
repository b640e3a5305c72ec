#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

/// The glass globe of a capsule machine, with its tumbling capsules, and the one capsule that drops out below.
class CapsuleGlobe : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the capsules in the globe their colours. It comes first.
    void DressBalls();

    /// The lights flash and `machine` bobs until ShakeOff. `onBob` comes after every quarter of a second.
    void Shake(Ref<SceneObject> machine, Action onBob);
    /// Kicks so many different capsules.
    void BallShake(int count);
    void ShakeOff(Ref<SceneObject> machine, float restY);

    /// A capsule of any colour drops into the tray.
    Tween DropBall();
    /// Frees it from the chute, and draws it in front of the machine.
    void TakeOutBall(Ref<SceneObject> parent);
    /// It jumps to a point in the world, and grows to its full size.
    Tween PresentBall(Vec2 position);
    /// That capsule, which has the animation "open".
    Ref<SkeletonAnimation> Ball() const { return _ballSkeletonAnimation; }

private:
    Ref<SceneObject> _ballPivot;
    Ref<SkeletonAnimation> _ballSkeletonAnimation;
    Ref<SkeletonAnimation> _readySkeletonAnimation;
    Ref<SceneObject> _particle_shake;
    int _frontOrder = 0;  ///< of the capsule once it is out
    std::vector<Ref<SkeletonAnimation>> _ballsSkeletonAnimations;
};

}  // namespace Tuvani::Velvetpaw
