// The inside of the fridge: its rows of food, and the arrows that scroll them.

#include "data/game_data.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/geometry.h"
#include "foundation/input/user_input.h"
#include "foundation/pool/object_pool_extensions.h"
#include "services/sound/extension.h"
#include "toys/kitchen/toy_item_kitchen.h"
#include "toys/kitchen/toy_item_kitchen_element.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int FOODS_IN_A_ROW = 2;
constexpr float SCROLL_SECONDS = 0.25f;

/// The first food of the row that is so many rows further down. The shelf has no end.
int FirstFoodAfter(Ref<ToyItemKitchenElement> row, int rows) {
    // Adding count keeps the sum from going negative when rows is -1. With 10 foods, one row up
    // from food 0 is (0 - 2 + 10) % 10 = 8, and one row down from 8 is (8 + 2 + 10) % 10 = 0.
    const int count = static_cast<int>(GameData::Instance()->DBFoodDataList().size());
    return (row->FirstFood() + rows * FOODS_IN_A_ROW + count) % count;
}

Tween SlideTo(Ref<ToyItemKitchenElement> row, Ref<SceneObject> place) {
    // Stops a slide still under way, so that two tweens do not pull at the same row. Under its new
    // parent, a local y of 0 is the row's resting place.
    Tween::Kill(row->Object());
    row->Object()->SetParent(place);
    return Tween::LocalMoveY(row->Object(), 0, SCROLL_SECONDS).SetEase(Ease::OutBack);
}

}  // namespace

// The first and last pivots hold no row; they are where rows enter and exit. Five pivots give
// three rows, on pivots 1 to 3, starting at foods 0, 2 and 4.
void ToyItemKitchen::Setup() {
    _elementList.clear();
    for (int row = 0; row + 2 < std::ssize(_pivots); ++row)
        _elementList.push_back(SpawnRow(_pivots[row + 1], row * FOODS_IN_A_ROW));
}

Ref<ToyItemKitchenElement> ToyItemKitchen::SpawnRow(Ref<SceneObject> place, int firstFood) {
    const auto row = Spawn(_instanceElement, place);
    // Clears whatever offset the row has under its new parent, before Init fills it.
    DCommon::LocalReset(row->Object());
    row->Init(firstFood);
    return row;
}

void ToyItemKitchen::ElementRelease() {
    for (const auto& row : _elementList) row->Release();
}

void ToyItemKitchen::CatchFood(Ref<SceneObject> food) {
    // Takes the food out of its row, so that scrolling no longer carries it along.
    food->SetParent(_catchPivot);
    NotouchGuideRelease();
}

void ToyItemKitchen::UserInputSetup() {
    SetupArrow(_upBtn, TOP_ARROW, &ToyItemKitchen::Up);
    SetupArrow(_downBtn, BOTTOM_ARROW, &ToyItemKitchen::Down);
    SetInteractionArrow(true);
}

void ToyItemKitchen::SetupArrow(Ref<UserInput> arrow, const std::string& slot, void (ToyItemKitchen::*scroll)()) {
    // Lets the setup run again without one tap scrolling twice.
    arrow->RemoveAllListeners();
    arrow->onPress.Add(this, [this, slot] {
        NotouchGuideRelease();
        _sk->SetAttachment(slot, slot + "_on");
    });
    arrow->onRelease.Add(this, [this, arrow, slot, scroll] {
        _sk->SetAttachment(slot, slot + "_off");
        // A finger that slid off the arrow still resets its picture, but does not scroll.
        if (!arrow->IsEnter) return;
        Extension::Play("contents_1_refrigerator_select");
        (this->*scroll)();
        NotouchGuide(GUIDE_SECONDS);
    });
}

void ToyItemKitchen::SetInteractionArrow(bool active) {
    // The door has the last word: if it closes during a scroll, the delayed call that turns the
    // arrows back on leaves them off.
    for (const auto& arrow : {_upBtn, _downBtn}) arrow->SetEnabled(active && _isDoorOpen);
}

void ToyItemKitchen::Up() {
    // The list is one row too long until ElementScrollUp drops the last.
    _elementList.insert(_elementList.begin(), SpawnRow(_pivots.front(), FirstFoodAfter(_elementList.front(), -1)));
    ElementScrollUp();
}

void ToyItemKitchen::Down() {
    _elementList.push_back(SpawnRow(_pivots.back(), FirstFoodAfter(_elementList.back(), 1)));
    ElementScrollDown();
}

void ToyItemKitchen::ElementScrollUp() {
    const auto outgoing = _elementList.back();
    _elementList.pop_back();
    ElementScroll(_elementList.front(), outgoing, _pivots.back());
}

void ToyItemKitchen::ElementScrollDown() {
    const auto outgoing = _elementList.front();
    _elementList.erase(_elementList.begin());
    ElementScroll(_elementList.back(), outgoing, _pivots.front());
}

void ToyItemKitchen::ElementScroll(Ref<ToyItemKitchenElement> incoming, Ref<ToyItemKitchenElement> outgoing,
                                   Ref<SceneObject> exit) {
    Extension::Play("contents_1_refrigerator_move");
    SetInteractionArrow(false);
    // These two pass behind the arrows, where a quick second tap would buy food that cannot be seen.
    incoming->SetInteraction(false);
    outgoing->SetInteraction(false);

    // The same mapping as in Setup, row 0 on pivot 1 and so on, now that the list holds the new
    // order.
    for (size_t row = 0; row < _elementList.size(); ++row) SlideTo(_elementList[row], _pivots[row + 1]);
    SlideTo(outgoing, exit).OnComplete(this, [this, incoming, outgoing] {
        Recycle(outgoing);
        // Asks for the door at the end of the slide, since it may have closed meanwhile.
        incoming->SetInteraction(_isDoorOpen);
        Stream::AfterFrames(this, 2, [this] { SetInteractionArrow(true); });
    });
}

}  // namespace Tuvani::Velvetpaw
