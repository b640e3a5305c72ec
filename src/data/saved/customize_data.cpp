/*
 * Keeps the owned clothes as store positions for each part, and writes the whole map back after
 * each addition. `Init` takes the stored map, or the free items of the shop if there is none to
 * use. Purchases pay first and then pass through `AddItem`, which gifts can call directly.
 */
#include "data/saved/customize_data.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"

namespace Tuvani::Velvetpaw {
namespace {

using Wardrobe = CustomizeData::Wardrobe;

const CatCustomizeContainer& Shop() { return GameData::Instance()->CatCustomizeContainer(); }

Wardrobe FreeItems() {
    Wardrobe items;
    for (const CatCustomizeStore& store : Shop().CustomizeStoreDatas) {
        // Taken before the items are filtered, so a part without free items still gets an empty
        // entry.
        std::vector<int>& indexes = items[store.CustomizeType];
        for (const CatCustomizeStoreData& item : store.CustomizeStoreDatas) {
            if (item.cost == 0 && item.Producttype == PRODUCTTYPE::gold) indexes.push_back(item.Index);
        }
    }
    return items;
}

bool MendWardrobe(Wardrobe& wardrobe, StoredRecord::Damage& damage) {
    for (auto& [part, indexes] : wardrobe) {
        StoredRecord::DropImpossible(indexes, damage, [part](int index) {
            return Shop().GetStoreData(part, index) ? "" : fmt::format("the shop has no such {}", part);
        });
    }
    return true;
}

}  // namespace

void CustomizeData::Init() {
    const auto stored = StoredRecord::Load<Wardrobe>(DGameKeyBundle::Cat_customizeDic, MendWardrobe);
    Cat_customizeDic = stored ? *stored : FreeItems();
}

bool CustomizeData::BuyItem(CAT_CUSTOMIZE part, int index) {
    const CatCustomizeStoreData* item = Shop().GetStoreData(part, index);
    // Ownership is ruled out before `CostGold` spends, so the `AddItem` that follows cannot refuse
    // an item already paid for.
    if (!item || item->Producttype == PRODUCTTYPE::attendance || Confirm(part, index)) return false;
    return UserControl::UserData().protocalData.CostGold(item->cost) && AddItem(part, index);
}

bool CustomizeData::AddItem(CAT_CUSTOMIZE part, int index) {
    if (Confirm(part, index)) return false;
    Cat_customizeDic[part].push_back(index);
    DCommon::SaveToJson(DGameKeyBundle::Cat_customizeDic, Cat_customizeDic);
    return true;
}

bool CustomizeData::Confirm(CAT_CUSTOMIZE part, int index) const {
    // A part without an entry counts as not owned, and `at` is not reached for it.
    return Cat_customizeDic.contains(part) && std::ranges::count(Cat_customizeDic.at(part), index) > 0;
}

}  // namespace Tuvani::Velvetpaw
