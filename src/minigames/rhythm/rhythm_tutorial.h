#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

class RhythmBG;
class RhythmFoodItem;
class RhythmPlayerController;

/// Two pieces of food, one to each side, wait in the air until the child has dragged the cat under them.
class RhythmTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    Task CoPlay();
    void Release();

private:
    /// `side` is 1 for the right lane and -1 for the left.
    Task Teach(float side, int foodKind);
    Task AwaitCat(float side);

    Ref<SceneObject> _spawnPivot;
    Ref<RhythmFoodItem> _instanceFooditem;
    Ref<Sprite> _guide;  ///< where the cat should stand
    Ref<SceneObject> _hand;
    Ref<SceneObject> _guideLine;
    Ref<RhythmPlayerController> _player;
    Ref<RhythmBG> _rhythmBg;

    bool _isFalling = false;
    Subscription _compositeDisposable;
};

}  // namespace Tuvani::Velvetpaw
