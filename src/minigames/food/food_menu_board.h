#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

/// The board that shows the dishes of the day before the customers come.
class FoodMenuBoard : public Component {
public:
    void Describe(Fields& fields) override;

    Task CShow();

private:
    void SetMenu();

    Ref<SceneObject> _boardTransform;
    Ref<Sprite> _dim;
    Ref<Sprite> _hat;
    std::vector<Ref<SceneObject>> _themaMenu;  ///< each with a child for three, four, five and six dishes
};

}  // namespace Tuvani::Velvetpaw
