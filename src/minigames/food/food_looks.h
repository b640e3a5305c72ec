#pragma once

#include "engine/render/picture.h"
#include "foundation/common/skeletons.h"

/// How things look in the food game's present theme.
namespace Tuvani::Velvetpaw::FoodLooks {

Picture Dish(int foodIndex);
/// The effect of eating that dish; empty if it has none.
std::string Splash(int foodIndex);

void SetCatType(DCommon::Skeleton cat, int catIndex);
/// The chosen cat, in the theme's hat.
void DressCook(DCommon::Skeleton cat);

}  // namespace Tuvani::Velvetpaw::FoodLooks
