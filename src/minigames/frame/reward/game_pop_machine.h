#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class CapsuleGlobe;
class CapsuleLever;
class CoinBoxUI;

/// The capsule machine after a game: a jelly goes in, the lever turns, and a capsule of coins comes out.
class GamePopMachine : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends when the machine has finished.
    Task OnPlay();
    /// Halts it where it is.
    void OnStop();

private:
    void ActivateLever();
    Task SpinHandler();
    Task OnPopBall();
    void BallOpen();
    void FlyCoin(int index);

    Ref<SkeletonAnimation> _entrySkeletonAnimation;
    Ref<CapsuleLever> _lever;
    Ref<CapsuleGlobe> _globe;
    Ref<Sprite> _lightBox;
    Ref<SceneObject> _coinPivot;
    Ref<SceneObject> _coinGO;
    Ref<CoinBoxUI> _coinBoxUI;
    bool _end = false;
};

}  // namespace Tuvani::Velvetpaw
