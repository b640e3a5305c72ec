#pragma once

#include "engine/render/picture.h"
#include "foundation/common/skeletons.h"

/// How things look in the food game's present theme.
namespace Tuvani::Velvetpaw::FoodLooks {

/// "fast", "candy" or "bakery".
std::string ThemaName();
/// "food_<name>" of the game's atlas.
Picture Common(std::string_view name);
/// The theme's own "truck_back", "plate" and so on.
Picture Themed(std::string_view name);
Picture Dish(int foodIndex);
/// The effect of eating that dish; empty if it has none.
std::string Splash(int foodIndex);

void SetCatType(DCommon::Skeleton cat, int catIndex);
/// The chosen cat, in the theme's hat.
void DressCook(DCommon::Skeleton cat);

}  // namespace Tuvani::Velvetpaw::FoodLooks
