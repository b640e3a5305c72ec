#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/cat_customize_container.h"
#include "data/tables/db_rows.h"
#include "data/tables/rhythm_note_data_container.h"
#include "foundation/singleton/singleton.h"

namespace Tuvani::Velvetpaw {

/// What is the same for every player: the scenes' names, the design tables and the shop. The tables are empty until
/// the `DataDownloader` has run; from then on their rows stay where they are for the whole run.
class GameData : public PersistentSingleton<GameData> {
public:
    static constexpr const char* HomeScene = "3.Home";
    static constexpr const char* ContentSelectInsideScene = "01.ContentSelectInside";
    static constexpr const char* ContentSelectOutsideScene = "02.ContentSelectOutside";
    static constexpr const char* DressRoomScene = "03.DressRoom";
    static constexpr const char* StudioScene = "04.Studio";
    static constexpr const char* AlbumScene = "05.Album";
    static constexpr const char* CharacterSelectScene = "100.CharacterSelectScene";
    static constexpr const char* GameRewardScene = "101.GameRewardScene";
    static constexpr const char* RunGameScene = "06.RunGame";
    static constexpr const char* JumpGameScene = "07.JumpGame";
    static constexpr const char* FoodGameScene = "08.FoodGame";
    static constexpr const char* TrampolineGameScene = "09.TrampolineGame";
    static constexpr const char* RhythmGameScene = "10.RhythmGame";
    static constexpr const char* MotionGameScene = "11.MotionGame";

    /// Empty for what is no game.
    static std::string GetGameSceneName(GAME_TYPE type);

    /// The world shown last: 0 the house, anything else the garden.
    static int LastContetnSceneIndex();
    static void SetLastContetnSceneIndex(int index);
    /// The first saved photo has been announced. Once set, it stays.
    static bool FirstSketchbookSave();
    static void SetFirstSketchbookSave(bool saved);

    const Velvetpaw::CatCustomizeContainer& CatCustomizeContainer();
    const Velvetpaw::RhythmNoteDataContainer& RhythmNoteDataContainer();

    const std::vector<DBCatData>& DBCatDataList() const { return _cats; }
    const std::vector<DBToyData>& DBToyDataList() const { return _toys; }
    const std::vector<DBFoodData>& DBFoodDataList() const { return _foods; }
    const std::vector<DBJumpGameData>& DBJumpGameDataList() const { return _jumpLevels; }
    const std::vector<DBFoodGameData>& DBFoodGameDataList() const { return _foodLevels; }
    const std::vector<DBTrampolineGameData>& DBTrampolineGameDataList() const { return _trampolineLevels; }
    const std::vector<DBMotionGameData>& DBMotionGameList() const { return _motionLevels; }

    /// Throws, and changes nothing, when no cat opens the door.
    void SetDBCatDataList(std::vector<DBCatData> rows);
    void SetDBToyDataList(std::vector<DBToyData> rows) { _toys = std::move(rows); }
    void SetDBFoodDataList(std::vector<DBFoodData> rows) { _foods = std::move(rows); }
    void SetDBJumpGameDataList(std::vector<DBJumpGameData> rows) { _jumpLevels = std::move(rows); }
    void SetDBFoodGameDataList(std::vector<DBFoodGameData> rows) { _foodLevels = std::move(rows); }
    void SetDBTrampolineGameDataList(std::vector<DBTrampolineGameData> rows) { _trampolineLevels = std::move(rows); }
    void SetDBMotionGameDataList(std::vector<DBMotionGameData> rows) { _motionLevels = std::move(rows); }

    /// The cat whose growing up opens the door to the garden.
    CAT_TYPE DoorCat() const { return _doorCat; }

    // The first matching row. These throw when there is none.
    DBCatData& GetDBCatData(CAT_TYPE type);
    DBCatData& GetDBCatData(int id);
    DBToyData& GetDBToyData(TOY_TYPE type);
    DBToyData& GetDBToyData(int id);
    DBJumpGameData& GetDBJumpGameData(int id);
    DBFoodGameData& GetDBFoodGameData(int id);
    DBTrampolineGameData& GetDBTrampolineData(int id);
    DBMotionGameData& GetDBMotionData(int id);

    // These give null when there is none.
    const DBToyData* FindDBToyData(int id) const;
    /// The recipe that this cat takes part in.
    const DBCatData* FindCombineDBCatData(int id) const;
    /// The cat that these two make.
    const DBCatData* FindCombineCats(int firstID, int secondID) const;
    /// The first recipe whose cat the player does not own yet.
    const DBCatData* FindCanCombineCatData() const;

    bool firstInHome = true;  ///< Play has not been pressed in this run

private:
    std::optional<Velvetpaw::CatCustomizeContainer> _catCustomizeContainer;
    std::optional<Velvetpaw::RhythmNoteDataContainer> _rhythmNoteDataContainer;
    std::vector<DBCatData> _cats;
    std::vector<DBToyData> _toys;
    std::vector<DBFoodData> _foods;
    std::vector<DBJumpGameData> _jumpLevels;
    std::vector<DBFoodGameData> _foodLevels;
    std::vector<DBTrampolineGameData> _trampolineLevels;
    std::vector<DBMotionGameData> _motionLevels;
    CAT_TYPE _doorCat = CAT_TYPE::strawberry;
};

}  // namespace Tuvani::Velvetpaw
