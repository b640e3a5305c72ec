/*
 * Holds the design tables and answers lookups by scanning them from the top, so the first of
 * several matching rows wins. The setters replace whole tables; a missing row makes the Get
 * functions throw and the Find functions return null. The two containers are read on first use and
 * then kept. The static functions work on stored preferences instead, and FindCanCombineCatData
 * also asks the player's data which cats are owned.
 */
#include "data/game_data.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/stored_record.h"
#include "data/user_control.h"
#include "engine/resources/resources.h"

namespace Tuvani::Velvetpaw {
namespace {

// The result is a pointer to const when the table is const. It points into the vector itself, so
// replacing that table leaves it dangling.
template <class Rows, class Predicate>
auto* FindRow(Rows& rows, Predicate matches) {
    const auto row = std::ranges::find_if(rows, matches);
    return row == rows.end() ? nullptr : &*row;
}

// The column is a pointer to member, so one function serves lookups by id and by type. The key
// must have exactly the column's type, since Key is deduced from both.
template <class Row, class Key>
Row& GetRow(std::vector<Row>& rows, Key Row::* column, Key key) {
    Row* row = FindRow(rows, [&](const Row& candidate) { return candidate.*column == key; });
    if (!row) throw std::out_of_range(fmt::format("the table of {} has no row {}", TypeName(typeid(Row)), key));
    return *row;
}

bool TakesPart(const DBCatData& recipe, int id) { return std::ranges::count(recipe.combine, id) > 0; }

bool OpensDoor(const DBCatData& cat) { return std::ranges::count(cat.rewardList, "open", &KeyValueData::key) > 0; }

}  // namespace

REGISTER_COMPONENT(GameData);

std::string GameData::GetGameSceneName(GAME_TYPE type) {
    switch (type) {
        case GAME_TYPE::run: return RunGameScene;
        case GAME_TYPE::jump: return JumpGameScene;
        case GAME_TYPE::food: return FoodGameScene;
        case GAME_TYPE::trampoline: return TrampolineGameScene;
        case GAME_TYPE::rhythm: return RhythmGameScene;
        case GAME_TYPE::motion: return MotionGameScene;
        default: return {};
    }
}

int GameData::LastContetnSceneIndex() { return Prefs::GetInt(DGameKeyBundle::Content_LastContentSceneIndex); }

void GameData::SetLastContetnSceneIndex(int index) {
    DCommon::SaveToInt(DGameKeyBundle::Content_LastContentSceneIndex, index);
}

bool GameData::FirstSketchbookSave() { return Prefs::HasKey(DGameKeyBundle::SketchbookFirst); }

void GameData::SetFirstSketchbookSave(bool saved) {
    if (saved) Prefs::SetInt(DGameKeyBundle::SketchbookFirst, 1);
}

const CatCustomizeContainer& GameData::CatCustomizeContainer() {
    if (!_catCustomizeContainer) {
        // The namespace is spelled out because inside the class the plain name means this member
        // function.
        _catCustomizeContainer =
            Resources::Data<Velvetpaw::CatCustomizeContainer>("ScriptableObject/CatCustomizeContainer");
        // Init runs once, before the first caller gets a reference.
        _catCustomizeContainer.value().Init();
    }
    return *_catCustomizeContainer;
}

const RhythmNoteDataContainer& GameData::RhythmNoteDataContainer() {
    if (!_rhythmNoteDataContainer) {
        _rhythmNoteDataContainer =
            Resources::Data<Velvetpaw::RhythmNoteDataContainer>("ScriptableObject/RhythmNoteDataContainer");
    }
    return _rhythmNoteDataContainer.value();
}

void GameData::SetDBCatDataList(std::vector<DBCatData> rows) {
    const DBCatData* doorCat = FindRow(rows, OpensDoor);
    // An empty table has no such cat either, so it is refused too.
    if (!doorCat) throw std::invalid_argument("no cat of the cat table opens the door");
    _doorCat = doorCat->catType;
    _cats = std::move(rows);
}

// The row is returned by reference and is not const: a change made through it alters the shared
// table for all later readers.
DBCatData& GameData::GetDBCatData(CAT_TYPE type) { return GetRow(_cats, &DBCatData::catType, type); }
DBCatData& GameData::GetDBCatData(int id) { return GetRow(_cats, &DBCatData::id, id); }
DBToyData& GameData::GetDBToyData(TOY_TYPE type) { return GetRow(_toys, &DBToyData::ToyType, type); }
DBToyData& GameData::GetDBToyData(int id) { return GetRow(_toys, &DBToyData::id, id); }
DBJumpGameData& GameData::GetDBJumpGameData(int id) { return GetRow(_jumpLevels, &DBJumpGameData::id, id); }
DBFoodGameData& GameData::GetDBFoodGameData(int id) { return GetRow(_foodLevels, &DBFoodGameData::id, id); }
DBMotionGameData& GameData::GetDBMotionData(int id) { return GetRow(_motionLevels, &DBMotionGameData::id, id); }

DBTrampolineGameData& GameData::GetDBTrampolineData(int id) {
    return GetRow(_trampolineLevels, &DBTrampolineGameData::id, id);
}

const DBToyData* GameData::FindDBToyData(int id) const {
    return FindRow(_toys, [&](const DBToyData& toy) { return toy.id == id; });
}

// With the same id twice, both tests become one, so this finds the first recipe that contains the
// cat.
const DBCatData* GameData::FindCombineDBCatData(int id) const { return FindCombineCats(id, id); }

const DBCatData* GameData::FindCombineCats(int firstID, int secondID) const {
    // The order of the two ids does not matter: a recipe of 0 and 1 matches (0, 1) and (1, 0). A
    // recipe with more ids would match on two of them.
    return FindRow(_cats, [&](const DBCatData& cat) { return TakesPart(cat, firstID) && TakesPart(cat, secondID); });
}

const DBCatData* GameData::FindCanCombineCatData() const {
    const UserCatData& owned = UserControl::UserData().userCatData;
    // A cat with an empty combine list cannot be made from others, so it is passed over even when
    // it is not owned.
    return FindRow(_cats, [&](const DBCatData& cat) { return !cat.combine.empty() && !owned.Confirm(cat.catType); });
}

}  // namespace Tuvani::Velvetpaw
