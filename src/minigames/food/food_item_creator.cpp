/*
 * Fills the platters with copies of one template dish, up to the level's foodCount, and removes
 * them again. One index links platter, picture and place in the list.
 */
#include "minigames/food/food_item_creator.h"

#include "minigames/food/food_game_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(FoodItemCreator);

void FoodItemCreator::Describe(Fields& fields) {
    fields("platterPivots", _platterPivots)("instanceFoodItem", _instanceFoodItem);
}

void FoodItemCreator::Init() {
    for (int index = 0; index < FoodGameManager::instance()->DBFoodGameData().foodCount; ++index) {
        // Throws if the level has more dishes than there are platters.
        const Ref<SceneObject> platter = _platterPivots.at(index);
        platter->SetActive(true);
        const Ref<FoodItem> dish = Instantiate(_instanceFoodItem, platter);
        dish->Object()->SetActive(true);
        dish->Init(index);
        _fooditemList.push_back(dish);
    }
}

void FoodItemCreator::Release() {
    // The list is emptied first, so a second Release finds nothing to destroy.
    for (const auto& dish : std::exchange(_fooditemList, {})) {
        dish->Release();
        Destroy(dish->Object());
    }
}

}  // namespace Tuvani::Velvetpaw
