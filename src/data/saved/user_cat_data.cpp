/*
 * Keeps the list of owned cats, whose methods write the whole list back after a change. Init reads
 * the saved list through the mending functions, or starts with the guide and the first cat when
 * nothing usable is stored. A cat comes in through AddCat as an egg, the guide excepted, and
 * CatLevelUp raises it one level at a time. Both can lead to CatReward, which compares the cat's
 * level with its table row. Changes are saved before they are announced, so a listener finds the
 * stored state up to date.
 */
#include "data/saved/user_cat_data.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "services/analytics/firebase_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::chrono::minutes BONUS_TIME{20};
constexpr int NOTHING_WORN = -1;

bool IsGrown(const CatData& cat) { return cat.level == GROWN_LEVEL; }

/// Takes off what the shop does not know, and starts a counter that has gone below 0 again.
void MendCat(CatData& cat, StoredRecord::Damage& damage) {
    // -1 has to be tested first: the lookup gives null for a negative index, so a part that is
    // bare on purpose would be noted as damage.
    StoredRecord::DropImpossible(cat.parts, damage, [&](const auto& worn) {
        const bool isKnown = worn.second == NOTHING_WORN ||
                             GameData::Instance()->CatCustomizeContainer().GetStoreData(worn.first, worn.second);
        return isKnown ? "" : fmt::format("the shop has no such item, so {} wears nothing there", cat.type);
    });
    for (int* count : {&cat.crackCount, &cat.milkCount}) {
        if (*count >= 0) continue;
        damage.Note("the counter {} of {} starts from 0 again", *count, cat.type);
        *count = 0;
    }
}

std::string WhyImpossible(const CatData& cat) {
    if (cat.type == CAT_TYPE::none) return "it is no cat";
    // A grown cat is accepted whatever its spot, since FirstFreeSpot no longer counts it.
    if (IsGrown(cat)) return "";
    if (cat.level != EGG_LEVEL && cat.level != BABY_LEVEL) return "there is no such level";
    if (cat.type == CAT_TYPE::pompitto) return "the guide is never small";
    if (!StoredRecord::IsIndex(cat.spwanpoint, std::ssize(AllCatTypes()))) return "there is no such spot in the house";
    return "";
}

bool MendCats(std::list<CatData>& cats, StoredRecord::Damage& damage) {
    for (CatData& cat : cats) MendCat(cat, damage);
    // Impossible entries go before repeats are sought, so a broken first entry cannot push out a
    // usable later one of the same type.
    StoredRecord::DropImpossible(cats, damage, WhyImpossible);
    StoredRecord::DropRepeats(cats, damage, &CatData::type);
    return !cats.empty();
}

}  // namespace

void UserCatData::Init() {
    if (auto stored = StoredRecord::Load<std::list<CatData>>(DGameKeyBundle::UserCat, MendCats)) {
        CatList = std::move(*stored);
        return;
    }
    CatList.clear();
    AddCat(CAT_TYPE::pompitto);
    AddCat(CAT_TYPE::strawberry);
}

void UserCatData::AddCat(CAT_TYPE type, bool ignoreRefresh) {
    if (Confirm(type)) return;
    // CreateCat runs before the list grows, so the new egg is not yet among the cats that
    // FirstFreeSpot looks at.
    const Ref<CatData> cat = &CatList.emplace_back(CreateCat(type));
    Save();
    if (!ignoreRefresh) Refresh("add");
    if (type == CAT_TYPE::pompitto) return;
    if (type == CAT_TYPE::orange) CatReward(cat);  // the tutorial goes on with what this egg brings
    FirebaseManager::Instance()->SessionStart(ToString(type) + "_Egg");
}

CatData UserCatData::CreateCat(CAT_TYPE type) const {
    const bool isGuide = type == CAT_TYPE::pompitto;
    CatData cat;
    cat.type = type;
    cat.level = isGuide ? GROWN_LEVEL : EGG_LEVEL;
    cat.inittime = DateTime::UtcNow();
    cat.spwanpoint = isGuide ? 0 : FirstFreeSpot();
    return cat;
}

int UserCatData::FirstFreeSpot() const {
    // Small cats on spots 0 and 2 give 1; with 0, 1 and 2 taken the result is 3. The guide is
    // grown, so its spot 0 stays free for the first egg.
    int spot = 0;
    const auto standsThere = [&](const CatData& cat) { return !IsGrown(cat) && cat.spwanpoint == spot; };
    while (std::ranges::any_of(CatList, standsThere)) ++spot;
    return spot;
}

void UserCatData::RemoveCat(CAT_TYPE type) {
    if (std::erase_if(CatList, [&](const CatData& cat) { return cat.type == type; }) > 0) Save();
}

void UserCatData::CatLevelUp(CAT_TYPE type) {
    const Ref<CatData> cat = GetCatData(type);
    // A grown cat stops here, so a further call neither raises its level nor pays again.
    if (!cat || IsGrown(*cat)) return;
    ++cat->level;
    if (IsGrown(*cat)) FirebaseManager::Instance()->SessionStart(ToString(type) + "_Grow");
    Save();
    if (type == CAT_TYPE::strawberry) return;  // the tutorial pays the first cat's reward in its own time
    CatReward(cat);
    Refresh("update");
}

void UserCatData::CatReward(Ref<CatData> data) {
    const DBCatData& row = GameData::Instance()->GetDBCatData(data->type);
    // The level must match exactly: a cat whose rewards are due at hatching gets no second payment
    // when it grows up. The guide must not get here, as the table has no row for it.
    if (data->level == row.rewardLevel) UserControl::UserData().Reward(row.rewardList, data);
    if (ConfimrAllCat() && std::ranges::all_of(CatList, IsGrown)) UserControl::UserData().HiddenReward();
}

void UserCatData::CatBonusTime(CAT_TYPE type) {
    const Ref<CatData> cat = GetCatData(type);
    if (!cat) return;
    // An earlier start means that more time has passed: an egg made at 10:00 now counts as made at
    // 9:40.
    cat->inittime = cat->inittime - BONUS_TIME;
    Save();
}

DateTime UserCatData::LaidAt(CAT_TYPE type) {
    const Ref<CatData> cat = GetCatData(type);
    if (const DateTime now = DateTime::UtcNow(); now.SecondsSince(cat->inittime) < 0) {
        cat->inittime = now;
        Save();
    }
    return cat->inittime;
}

void UserCatData::CatCractCount(CAT_TYPE type) {
    ++GetCatData(type)->crackCount;
    Save();
}

void UserCatData::CatMilkCount(CAT_TYPE type) {
    ++GetCatData(type)->milkCount;
    Save();
}

void UserCatData::SetEquipPart(CAT_TYPE type, CAT_CUSTOMIZE part, int index) {
    GetCatData(type)->parts[part] = index;
    Save();
}

int UserCatData::GetPart(CAT_TYPE type, CAT_CUSTOMIZE part) {
    // A part without an entry and one stored as -1 read the same.
    const auto& parts = GetCatData(type)->parts;
    return parts.contains(part) ? parts.at(part) : NOTHING_WORN;
}

bool UserCatData::Confirm(CAT_TYPE type) const { return std::ranges::count(CatList, type, &CatData::type) > 0; }
bool UserCatData::Confirm(int id) const { return Confirm(GameData::Instance()->GetDBCatData(id).catType); }

Ref<CatData> UserCatData::GetCatData(CAT_TYPE type) {
    const auto cat = std::ranges::find(CatList, type, &CatData::type);
    return cat == CatList.end() ? nullptr : &*cat;
}

Ref<CatData> UserCatData::GetCatData(int id) { return GetCatData(GameData::Instance()->GetDBCatData(id).catType); }

// The guide has no row in the table.
bool UserCatData::ConfimrAllCat() const { return CatList.size() == GameData::Instance()->DBCatDataList().size() + 1; }

void UserCatData::Save() const { DCommon::SaveToJson(DGameKeyBundle::UserCat, CatList); }

}  // namespace Tuvani::Velvetpaw
