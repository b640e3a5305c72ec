#pragma once

#include "minigames/food/food_item.h"

namespace Tuvani::Velvetpaw {

/// Lays the dishes of the day on the truck's platters.
class FoodItemCreator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    /// By food index.
    const std::vector<Ref<FoodItem>>& FooditemList() const { return _fooditemList; }

private:
    std::vector<Ref<SceneObject>> _platterPivots;
    Ref<FoodItem> _instanceFoodItem;
    std::vector<Ref<FoodItem>> _fooditemList;
};

}  // namespace Tuvani::Velvetpaw
