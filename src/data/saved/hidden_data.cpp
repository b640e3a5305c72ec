/*
 * Keeps the figures won so far and stores the whole list after each change. `AddCat` draws from
 * the types not yet in it, so the list stays free of repeats.
 */
#include "data/saved/hidden_data.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"

namespace Tuvani::Velvetpaw {

void HiddenData::Init() {
    using Figures = std::vector<CAT_TYPE>;
    const auto mend = [](Figures& figures, StoredRecord::Damage& damage) {
        // `CheckAll` compares sizes alone, so a `none` or a repeat left in the list would make the
        // collection look complete while a cat is still missing.
        StoredRecord::DropImpossible(figures, damage,
                                     [](CAT_TYPE type) { return type == CAT_TYPE::none ? "it is no cat" : ""; });
        StoredRecord::DropRepeats(figures, damage);
        return true;
    };
    _catList = StoredRecord::Load<Figures>(DGameKeyBundle::HiddenShowcase, mend).value_or(Figures{});
}

void HiddenData::AddCat() {
    // Also keeps `none`, which the draw gives for a full collection, out of the list.
    if (CheckAll()) return;
    _catList.push_back(GetRandomCat());
    DCommon::SaveToJson(DGameKeyBundle::HiddenShowcase, _catList);
}

CAT_TYPE HiddenData::GetRandomCat() const {
    std::vector<CAT_TYPE> missing = AllCatTypes();
    std::erase_if(missing, [this](CAT_TYPE type) { return Confirm(type); });
    return missing.empty() ? CAT_TYPE::none : Random::Pick(missing);
}

void HiddenData::Clear() {
    _catList.clear();
    DCommon::SaveToJson(DGameKeyBundle::HiddenShowcase, _catList);
}

bool HiddenData::CheckAll() const { return _catList.size() >= AllCatTypes().size(); }
bool HiddenData::Confirm(CAT_TYPE type) const { return std::ranges::count(_catList, type) > 0; }

}  // namespace Tuvani::Velvetpaw
