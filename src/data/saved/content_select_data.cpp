/*
 * Keeps the player's toys, food servings and opened areas in memory, and writes each of them back
 * under its own key as it changes. `Init` reads the toys and the garden flag before the areas,
 * because a damaged area record is rebuilt from them. A new toy comes in through `AddToy`, which
 * picks the box look, raises the area, stores the list and then refreshes the loaded world. Game
 * rewards go the same way, once `DueGameToy` has chosen the toy.
 */
#include "data/saved/content_select_data.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "data/world_link.h"

namespace Tuvani::Velvetpaw {
namespace {

using namespace DGameKeyBundle;
using namespace StoredRecord;
using Areas = OrderedMap<int, int>;

bool MendToys(std::list<ToyData>& toys, Damage& damage) {
    DropImpossible(toys, damage, [](const ToyData& toy) {
        return GameData::Instance()->FindDBToyData(toy.id) ? "" : "the toy table has no such toy";
    });
    DropRepeats(toys, damage, &ToyData::id);
    for (ToyData& toy : toys) {
        if (IsIndex(toy.boxIndex, ContentSelectData::GIFT_BOX_LOOKS)) continue;
        damage.Note("toy {} had the unknown box look {}, and takes the first", toy.id, toy.boxIndex);
        toy.boxIndex = 0;
    }
    return true;
}

bool MendFoods(std::vector<int>& ids, Damage& damage) {
    DropImpossible(ids, damage, [](int id) {
        const bool isFood = std::ranges::count(GameData::Instance()->DBFoodDataList(), id, &DBFoodData::id) > 0;
        return isFood ? "" : "the food table has no such food";
    });
    // `BuyFood` refuses a food that is already held, so a valid list has each id once.
    DropRepeats(ids, damage);
    return true;
}

int LargestArea(int world) {
    // The house limit starts from the whole-house area because `LoadAreas` can set that one
    // without any toy. If the largest area is 3, `MendAreas` accepts 0 to 3.
    int largest = world == HOUSE_WORLD ? WHOLE_HOUSE_AREA : 0;
    for (const DBToyData& toy : GameData::Instance()->DBToyDataList()) {
        if (toy.area == world) largest = std::max(largest, toy.getAreaExtention);
    }
    return largest;
}

/// A world that has lost its area starts from 0; `LoadAreas` then gives back what the owned toys open.
void MendAreas(Areas& areas, Damage& damage) {
    DropImpossible(areas, damage, [](const auto& area) {
        if (area.first != HOUSE_WORLD && area.first != GARDEN_WORLD) return "there is no such world";
        return IsIndex(area.second, LargestArea(area.first) + 1) ? "" : "the world has no such area";
    });
    // Runs after the drops, so a world whose entry was just thrown out gets 0 as well.
    for (const int world : {HOUSE_WORLD, GARDEN_WORLD}) {
        if (areas.contains(world)) continue;
        damage.Note("world {} starts from its first area", world);
        areas[world] = 0;
    }
}

void RefreshInWorld(TOY_TYPE type) {
    const auto world = WorldLink::Current();
    // Without a loaded world there is nothing to redraw; the change to the data stands.
    if (!world) return;
    world->RefreshToy(type);
    world->RefreshCombineToy();
}

}  // namespace

void ContentSelectData::Init() {
    ToyDataList = Load<std::list<ToyData>>(Content_ToyData, MendToys).value_or(std::list<ToyData>{});
    FoodList = Load<std::vector<int>>(Content_FoodData, MendFoods).value_or(std::vector<int>{});
    // The presence of the key is the flag; its value is not read.
    OutSideOpen = Prefs::HasKey(Content_ContentOutsideOpen);
    LoadAreas();
}

void ContentSelectData::LoadAreas() {
    const bool wasStored = Prefs::HasKey(Content_ContentArea);
    bool isMended = false;
    const auto stored = Load<Areas>(Content_ContentArea, [&](Areas& areas, Damage& damage) {
        MendAreas(areas, damage);
        isMended = static_cast<bool>(damage);
        return true;
    });
    ContentArea = stored.value_or(Areas{{HOUSE_WORLD, 0}, {GARDEN_WORLD, 0}});
    // A first start keeps the defaults, and a record read without repairs is kept as it is. One
    // that could not be used, or was mended, goes on to be rebuilt.
    if (!wasStored || (stored && !isMended)) return;

    // Each area is earned only once: without this, a damaged record would shut owned toys and the garden away for good.
    for (const ToyData& toy : ToyDataList) SetArea(toy.id);
    if (OutSideOpen) SetExtentionArea(HOUSE_WORLD, WHOLE_HOUSE_AREA);
}

int ContentSelectData::GiftBoxIndex() const { return LoadCount(Content_Boxnumber, GIFT_BOX_LOOKS - 1); }

void ContentSelectData::AddToy(int id, bool ignoreRefresh) {
    const DBToyData* row = GameData::Instance()->FindDBToyData(id);
    // Leaves before the box look is advanced, so an unknown or owned toy does not use one up.
    if (!row || ConfirmToyItem(id)) return;

    ToyData& toy = ToyDataList.emplace_back();
    toy.id = id;
    toy.IsOpen = row->cost > 0;
    toy.boxIndex = GiftBoxIndex();
    // Stores the look for the next toy, going round in a circle: after 4 comes (4 + 1) % 5 = 0. A
    // toy that arrives unwrapped moves it on too.
    DCommon::SaveToInt(Content_Boxnumber, (toy.boxIndex + 1) % GIFT_BOX_LOOKS);
    SetArea(id);
    SaveToys();
    if (!ignoreRefresh) RefreshInWorld(row->ToyType);
}

void ContentSelectData::RemoveToy(int id) {
    // The area that the toy opened stays open.
    if (std::erase_if(ToyDataList, [&](const ToyData& toy) { return toy.id == id; }) == 0) return;
    SaveToys();
    RefreshInWorld(GameData::Instance()->GetDBToyData(id).ToyType);
}

bool ContentSelectData::OpenToy(int id) {
    const Ref<ToyData> toy = GetToyData(id);
    if (!toy || toy->IsOpen) return false;
    toy->IsOpen = true;
    SaveToys();
    if (const auto world = WorldLink::Current()) world->RefreshToy(GameData::Instance()->GetDBToyData(id).ToyType);
    return true;
}

void ContentSelectData::FirstPraticleToy(int id) {
    GetToyData(id)->IsFirstParticle = true;
    SaveToys();
}

bool ContentSelectData::ConfirmToyItem(int id) const { return std::ranges::count(ToyDataList, id, &ToyData::id) > 0; }

Ref<ToyData> ContentSelectData::GetToyData(int id) {
    const auto toy = std::ranges::find(ToyDataList, id, &ToyData::id);
    // Elements of a `std::list` do not move when others are added or removed, so this address
    // stays good through such changes. In a vector it would not.
    return toy == ToyDataList.end() ? nullptr : &*toy;
}

void ContentSelectData::SaveToys() const { DCommon::SaveToJson(Content_ToyData, ToyDataList); }

void ContentSelectData::SetArea(int id) {
    const DBToyData& row = GameData::Instance()->GetDBToyData(id);
    if (row.getAreaExtention > 0) SetExtentionArea(row.area, row.getAreaExtention);
}

void ContentSelectData::SetExtentionArea(int world, int area) {
    // With area 3 open, 2 is ignored, while 3 is stored again and 4 replaces it.
    if (area < ContentArea[world]) return;
    ContentArea[world] = area;
    DCommon::SaveToJson(Content_ContentArea, ContentArea);
}

void ContentSelectData::SetOutSideOpen() {
    OutSideOpen = true;
    DCommon::SaveToInt(Content_ContentOutsideOpen, 1);
}

const DBToyData* ContentSelectData::FirstUnownedGameToy() const {
    const DBToyData* first = nullptr;
    for (const DBToyData& row : GameData::Instance()->DBToyDataList()) {
        // Takes the lowest id, whatever the order of the table, so rewards come in order of id.
        if (row.IsGameReward() && !ConfirmToyItem(row.id) && (!first || row.id < first->id)) first = &row;
    }
    return first;
}

const DBToyData* ContentSelectData::DueGameToy() const {
    const DBToyData* row = FirstUnownedGameToy();
    // Looks at the first missing toy alone. If that one belongs to a closed garden, no later house
    // toy is offered in its place.
    return row && (row->area == HOUSE_WORLD || OutSideOpen) ? row : nullptr;
}

Ref<ToyData> ContentSelectData::GameClearReward() {
    const DBToyData* row = DueGameToy();
    if (!row) return {};
    AddToy(row->id, false);
    // `AddToy` returns nothing, so the new entry is looked up again for the caller.
    return GetToyData(row->id);
}

// Uses the same choice of toy and the same stored look as `AddToy`, so the box shown beforehand
// matches the one given.
int ContentSelectData::CheckTakeGiftItem() const { return DueGameToy() ? GiftBoxIndex() : -1; }
bool ContentSelectData::ConfirmGetRewardToy() const { return !FirstUnownedGameToy(); }

bool ContentSelectData::BuyFood(const DBFoodData& data) {
    // The order matters: `CostGold` spends as it tests, so a serving already held must be ruled
    // out before it is called.
    if (ConfirmFood(data.id) || !UserControl::UserData().protocalData.CostGold(data.cost)) return false;
    FoodList.push_back(data.id);
    DCommon::SaveToJson(Content_FoodData, FoodList);
    return true;
}

bool ContentSelectData::ConfirmFood(int id) const { return std::ranges::count(FoodList, id) > 0; }

void ContentSelectData::EatFood(const DBFoodData& data) {
    // Stores the list only if a serving was really taken from it.
    if (std::erase(FoodList, data.id) > 0) DCommon::SaveToJson(Content_FoodData, FoodList);
}

}  // namespace Tuvani::Velvetpaw
