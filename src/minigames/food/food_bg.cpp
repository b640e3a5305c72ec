#include "minigames/food/food_bg.h"

#include "engine/render/sprite.h"
#include "minigames/food/food_looks.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(FoodBG);

void FoodBG::Describe(Fields& fields) {
    fields("place", _place)("spinner", _spinner)("truckBack", _truckBack)("truckFront", _truckFront);
    fields("plate", _plate)("platter", _platter)("cat", _cat);
}

void FoodBG::SetPlace() {
    _place->picture = FoodLooks::Themed("place");
    _spinner->picture = FoodLooks::Themed("spinner");
}

void FoodBG::SetBG() {
    _truckBack->picture = FoodLooks::Themed("truck_back");
    _truckFront->picture = FoodLooks::Themed("truck_front");
    _plate->picture = FoodLooks::Themed("plate");
    for (const auto& platter : _platter) platter->picture = FoodLooks::Themed("platter");
    FoodLooks::DressCook(_cat);
}

}  // namespace Tuvani::Velvetpaw
