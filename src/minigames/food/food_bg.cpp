/*
 * Turns the current theme into pictures by asking GameArt::Themed for each part by name, in two
 * steps that can run at different times.
 */
#include "minigames/food/food_bg.h"

#include "engine/render/sprite.h"
#include "minigames/food/food_looks.h"
#include "minigames/frame/game_art.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(FoodBG);

void FoodBG::Describe(Fields& fields) {
    fields("place", _place)("spinner", _spinner)("truckBack", _truckBack)("truckFront", _truckFront);
    fields("plate", _plate)("platter", _platter)("cat", _cat);
}

// FoodGameManager::SetThema calls this once Thema is set; SetBG follows later, from its Init.
void FoodBG::SetPlace() {
    _place->picture = GameArt::Themed("place");
    _spinner->picture = GameArt::Themed("spinner");
}

void FoodBG::SetBG() {
    _truckBack->picture = GameArt::Themed("truck_back");
    _truckFront->picture = GameArt::Themed("truck_front");
    _plate->picture = GameArt::Themed("plate");
    for (const auto& platter : _platter) platter->picture = GameArt::Themed("platter");
    FoodLooks::DressCook(_cat);
}

}  // namespace Tuvani::Velvetpaw
