#pragma once

#include "engine/tween/tween.h"
#include "minigames/trampoline/trampoline_game_manager.h"

namespace engine {
class CircleCollider;
class SkeletonPlayer;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// A pooled balloon that bobs in the air until the cat touches it.
class TrampolineBalloon : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int area, TrampolineBalloonType balloonType);
    void Pop();
    /// Back into the pool.
    void Release();

    int Area() const { return _area; }
    TrampolineBalloonType BalloonType() const { return _balloonType; }

private:
    void ChooseLook();
    void Burst();

    Ref<SkeletonPlayer> _balloonSK;
    Ref<CircleCollider> _circleCollider2D;
    int _area = 0;
    TrampolineBalloonType _balloonType = TrampolineBalloonType::balloon;
    Subscription _disposable;
    Tween _tweener;
};

}  // namespace Tuvani::Velvetpaw
