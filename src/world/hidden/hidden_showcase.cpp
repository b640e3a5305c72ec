/*
 * Runs a set of figure slots as one and remembers between visits which figures are new. ADDCat
 * puts a figure on a stored list; Open plays an effect at each slot whose figure is on it, lets
 * the slots be tapped and empties the list. Both save the list as soon as they are done with it.
 */
#include "world/hidden/hidden_showcase.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"
#include "foundation/effects/d_effect_manager.h"
#include "world/hidden/hidden_showcase_slot.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(HiddenShowcase);

void HiddenShowcase::Describe(Fields& fields) { fields("slots", _slots); }

// The slots come out of their Init untappable, and stay so until Open.
void HiddenShowcase::Init() {
    for (const auto& slot : _slots) slot->Init();
    Load();
}

void HiddenShowcase::Release() {
    for (const auto& slot : _slots) slot->Release();
}

void HiddenShowcase::Refresh() {
    for (const auto& slot : _slots) slot->Refresh();
}

void HiddenShowcase::Open() {
    for (const auto& slot : _slots) {
        if (IsNew(slot->CATType()))
            PlayEffect("contents_select/27_mini_light_tail", slot->Object()->Position(), "hidden_toy_cat_particle");
        slot->OnInteraction(true);
    }
    // Cleared only after the loop, because IsNew reads this list.
    _particleTargetList.clear();
    Save();
}

void HiddenShowcase::Close() {
    for (const auto& slot : _slots) slot->OnInteraction(false);
}

void HiddenShowcase::ADDCat(CAT_TYPE catType) {
    Load();  // a cabinet that is still in its gift box has had no Init, and must not overwrite an earlier visit's list
    // A figure added twice keeps a single entry.
    if (!IsNew(catType)) _particleTargetList.push_back(catType);
    Save();
}

Ref<SceneObject> HiddenShowcase::GetSlotTransform(CAT_TYPE catType) const {
    const auto found = std::ranges::find_if(_slots, [&](const auto& slot) { return slot->CATType() == catType; });
    // Null when no slot carries that type, so the caller has to check.
    return found == _slots.end() ? nullptr : (*found)->Object();
}

void HiddenShowcase::Load() {
    using Figures = std::vector<CAT_TYPE>;
    const auto keepWhatCanBeRead = [](const Figures&, const StoredRecord::Damage&) { return true; };
    _particleTargetList =
        StoredRecord::Load<Figures>(DGameKeyBundle::HiddenShowcaseParticleList, keepWhatCanBeRead).value_or(Figures{});
}

void HiddenShowcase::Save() const {
    DCommon::SaveToJson(DGameKeyBundle::HiddenShowcaseParticleList, _particleTargetList);
}

bool HiddenShowcase::IsNew(CAT_TYPE catType) const { return std::ranges::count(_particleTargetList, catType) > 0; }

}  // namespace Tuvani::Velvetpaw
