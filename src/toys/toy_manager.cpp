/*
 * Lists the scene's toys and decorations once, in Awake, and passes orders on to them; the other
 * methods walk or search those lists, so Awake has to come first. Init then sets up each toy from
 * what the player owns. Which toys a touch switch reaches depends on toyData, which is empty for a
 * toy that is not owned.
 */
#include "toys/toy_manager.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "devtools/test_menu/m_test.h"
#include "engine/scene/scenes.h"
#include "toys/toy_item.h"
#include "world/current_world.h"
#include "world/deco/deco_item.h"

namespace Tuvani::Velvetpaw {
namespace {

/// A draw below 100 that is above this makes a cat wish for a toy of the other world.
constexpr int LAST_DRAW_FOR_HERE = 70;

}  // namespace

REGISTER_COMPONENT(ToyManager);

void ToyManager::Awake() {
    Singleton::Awake();
    // Hidden toys must be listed too: Init goes by this list, and it is Init that shows them.
    _toyItems = Scenes::FindComponents<ToyItem>(Include::Inactive);
    _decoItems = Scenes::FindComponents<DecoItem>(Include::Inactive);
}

void ToyManager::Init() {
    SetInstance(this);
    // A toy that fails must not keep the rest of the world from loading.
    Guarded([this] {
        for (int index = 0; const auto& toy : _toyItems) {
            Log::Debug(" ToyManger Init Maptype = {} index = {}", toy->mapToy, index++);
            toy->Init();
        }
        MTest::AddButton("ToyManager-Refresh", {this, &ToyManager::Refresh});
    });
}

void ToyManager::Release() {
    for (const auto& toy : _toyItems) toy->Release();
}

void ToyManager::Refresh() {
    // Does nothing in the garden or without a combining toy, so the test button can be pressed in
    // either world.
    const auto combine = GetToyItem(TOY_TYPE::combine);
    if (!IsInHouse() || !combine) return;
    combine->Init();
    combine->Refresh();
}

void ToyManager::TargetRefresh(TOY_TYPE type) {
    if (const auto toy = GetToyItem(type)) toy->Init();
}

Ref<ToyItem> ToyManager::GetToyItem(TOY_TYPE type) const {
    const auto found = std::ranges::find_if(_toyItems, [&](const auto& toy) { return toy->mapToy == type; });
    return found == _toyItems.end() ? nullptr : *found;
}

// The id needs a table row, which is used unchecked here; GetVacancyToyItem looks its rows up with
// FindDBToyData and skips ids that have none.
Ref<ToyItem> ToyManager::GetToyItem(int id) const { return GetToyItem(GameData::Instance()->GetDBToyData(id).ToyType); }

Ref<ToyData> ToyManager::GetVacancyToyItem() const {
    std::vector<Ref<ToyData>> here;
    std::vector<Ref<ToyData>> elsewhere;
    for (ToyData& owned : UserControl::UserData().ContentSelectData.ToyDataList) {
        const DBToyData* row = GameData::Instance()->FindDBToyData(owned.id);
        if (!owned.IsOpen || !row || !row->balloon) continue;
        // A toy of the other world has no ToyItem here to ask for a free seat, so being open and
        // having balloon set is enough.
        if (row->area != CurrentWorld()) {
            elsewhere.emplace_back(&owned);
        } else if (const auto toy = GetToyItem(row->ToyType); toy && toy->IsEmptyAny()) {
            here.emplace_back(&owned);
        }
    }
    if (elsewhere.empty()) return here.empty() ? nullptr : Random::Pick(here);
    // A draw of 70 stays in this world and 71 goes to the other. With no free seat here, any draw
    // goes there, so Pick is not handed an empty list.
    const bool travel = Random::Range(0, 100) > LAST_DRAW_FOR_HERE || here.empty();
    return Random::Pick(travel ? elsewhere : here);
}

void ToyManager::ToyInteraction(bool active) {
    for (const auto& toy : _toyItems) {
        if (toy->toyData) toy->SetUserInputInteraction(active);
    }
}

void ToyManager::OpenBoxInteraction(bool active) {
    for (const auto& toy : _toyItems) {
        // IsOpen is also false for a toy that is not owned, hence the test of toyData: toys for
        // sale keep their touch as it is.
        if (toy->toyData && !toy->IsOpen()) toy->SetUserInputInteraction(active);
    }
}

void ToyManager::SetToysOnOffer(bool offered) {
    for (const auto& toy : _toyItems) toy->SetOnOffer(offered);
}

void ToyManager::DecoInterction(bool active) {
    for (const auto& deco : _decoItems) deco->SetInteraction(active);
}

void ToyManager::SetCompulsionIdle() {
    for (const auto& toy : _toyItems) toy->CompulsionIdle();
}

}  // namespace Tuvani::Velvetpaw
