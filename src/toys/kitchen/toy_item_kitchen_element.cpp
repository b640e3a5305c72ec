/*
 * Fills one row with consecutive foods from the table, and passes release and touch control on to
 * its items.
 */
#include "toys/kitchen/toy_item_kitchen_element.h"

#include "data/game_data.h"
#include "toys/kitchen/toy_item_kitchen_item.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemKitchenElement);

void ToyItemKitchenElement::Describe(Fields& fields) { fields("items", _items); }

void ToyItemKitchenElement::Init(int index) {
    _firstFood = index;
    // With two items and an index of 6, they get foods 6 and 7, while _firstFood stays 6.
    for (const auto& item : _items) item->Init(GameData::Instance()->DBFoodDataList().at(index++));
}

void ToyItemKitchenElement::Release() {
    for (const auto& item : _items) item->Release();
}

void ToyItemKitchenElement::SetInteraction(bool active) {
    for (const auto& item : _items) item->SetInteraction(active);
}

}  // namespace Tuvani::Velvetpaw
