/*
 * Translates dish, cat and theme into pictures, effect names and skeleton skins, reading the theme
 * afresh at each call.
 */
#include "minigames/food/food_looks.h"

#include "foundation/common/numbers.h"
#include "minigames/food/food_game_manager.h"
#include "minigames/frame/game_art.h"

namespace Tuvani::Velvetpaw::FoodLooks {
namespace {

/// The number of each dish's splash, theme by theme.
constexpr std::array<int, 6> SPLASHES[GameManager::THEMA_COUNT] = {
    {9, 9, 11, 9, 12, 9},
    {11, 14, 12, 13, 11, 15},
    {10, 17, 16, 10, 13, 10},
};

}  // namespace

Picture Dish(int foodIndex) { return GameArt::Themed(fmt::format("food_{}", foodIndex)); }

std::string Splash(int foodIndex) {
    // The rows follow the order of FoodGameThema. Candy is 1, so its dish 3 has splash 13 and
    // gives "food/13_mini_live_splash"; a 9 is padded to "09".
    const auto& splashes = SPLASHES[static_cast<int>(FoodGameManager::instance()->Thema)];
    if (!DCommon::IsValidIndex(splashes, foodIndex)) return {};
    return fmt::format("food/{:02}_mini_live_splash", splashes[foodIndex]);
}

void SetCatType(DCommon::Skeleton cat, int catIndex) {
    DCommon::SetSkin(cat, ToString(static_cast<CAT_TYPE>(catIndex)));
}

void DressCook(DCommon::Skeleton cat) {
    DCommon::SetSkin(cat, ToString(GameScene::GameInfoData().PlayCatType));
    // The slot's attachment follows the theme: "food_candy" for candy.
    DCommon::SetSlot(cat, "food", "food_" + GameArt::ThemaName());
}

}  // namespace Tuvani::Velvetpaw::FoodLooks
