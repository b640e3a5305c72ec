/*
 * Looks up the clothes that the shop offers for each part of the cat. Init has to run after the
 * table is read, as an item's index and part are not among its described fields.
 */
#include "data/tables/cat_customize_container.h"

namespace Tuvani::Velvetpaw {

void CatCustomizeStoreData::Init(int index, CAT_CUSTOMIZE part) {
    Index = index;
    CustomizeType = part;
}

void CatCustomizeStore::Describe(Fields& fields) {
    fields("CustomizeType", CustomizeType)("CustomizeStoreDatas", CustomizeStoreDatas);
}

void CatCustomizeStore::Init() {
    // The index is the item's place in the list, and saved outfits refer to it, so moving an item
    // changes what cats wear.
    for (int index = 0; CatCustomizeStoreData & item : CustomizeStoreDatas) item.Init(index++, CustomizeType);
}

void CatCustomizeContainer::Describe(Fields& fields) { fields("CustomizeStoreDatas", CustomizeStoreDatas); }

void CatCustomizeContainer::Init() {
    // The exchange gives back the old flag, so a second call does nothing.
    if (std::exchange(_isInitialized, true)) return;
    for (CatCustomizeStore& store : CustomizeStoreDatas) store.Init();
}

const CatCustomizeStore& CatCustomizeContainer::GetStore(CAT_CUSTOMIZE part) const {
    const auto store = std::ranges::find(CustomizeStoreDatas, part, &CatCustomizeStore::CustomizeType);
    if (store == CustomizeStoreDatas.end()) throw std::out_of_range(fmt::format("the shop has no {} store", part));
    return *store;
}

const CatCustomizeStoreData* CatCustomizeContainer::GetStoreData(CAT_CUSTOMIZE part, int index) const {
    const auto& items = GetStore(part).CustomizeStoreDatas;
    // With three items, 0 to 2 give a pointer, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace Tuvani::Velvetpaw
