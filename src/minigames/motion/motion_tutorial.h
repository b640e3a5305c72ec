#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Zelva {
class HandsGuideDrag;
}

namespace Tuvani::Velvetpaw {

class MotionEnemyCreator;
class MotionEngine;
class MotionPlayerController;

/// Teaches the two straight strokes, each with one patient monster and a hand that shows the way.
class MotionTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    Task CoPlay();
    void Release() { _disposable.Dispose(); }
    void Quit();

private:
    /// The lesson of the present step.
    Task WaitforEnemyKill();
    void OnTouchChanged();
    void HandGuideOn();
    void HandGuideOff();

    Ref<MotionPlayerController> _player;
    Ref<MotionEnemyCreator> _enemyCreator;
    Ref<MotionEngine> _motionEngine;
    Ref<Sprite> _dim;
    Ref<HandsGuideDrag> _drag;

    Subscription _disposable;
    int _step = -1;
};

}  // namespace Tuvani::Velvetpaw
