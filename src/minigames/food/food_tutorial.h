#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

class FoodCustomer;

/// Shows the child which dish to tap for one customer, who has all the time in the world.
class FoodTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    Task Play();
    void Quit() { Destroy(_handsGuideTouch); }

private:
    Task WalkToCounter(Ref<FoodCustomer> customer);
    /// Until it is tapped.
    Task PointAt(Ref<SceneObject> dish);

    Ref<Sprite> _tutorialDim;  ///< its children are drawn over it
    Ref<SceneObject> _handsGuideTouch;
};

}  // namespace Tuvani::Velvetpaw
