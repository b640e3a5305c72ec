/*
 * Fills the tables of GameData, once per run. In dev mode ILoad stores a download address for each
 * sheet, lets the base class replace it with the text found there, and parses that cell by cell;
 * otherwise it reads the shipped JSON texts. Both ways use FindTable, which pairs a row type's
 * name with its two readers. A shipped text also stands in for a sheet that failed to download,
 * and for the cats when their table is still empty after parsing.
 */
#include "data/loading/data_downloader.h"

#include "data/game_data.h"
#include "engine/resources/resources.h"

namespace Tuvani::Velvetpaw {
namespace {

struct LoadedInThisRun {
    bool _isInit = false;
};

// "Tuvani.Velvetpaw.DBCatData" gives "DBCatData". Without a dot, rfind returns npos, adding 1
// wraps it to 0, and the whole name is kept.
std::string RowTypeOf(const SpreadSheetTSVAddress& address) {
    return address.CLASSNAME.substr(address.CLASSNAME.rfind('.') + 1);
}

/// The cat sheet has two columns that hold lists: "0+1" for a recipe, and JSON for the rewards.
void StoreCatCell(const std::string& cell, size_t column, DBCatData& cat) {
    // Columns count from 0, and cells from column 7 on are ignored.
    constexpr size_t combineColumn = 3, rewardColumn = 5, columnCount = 7;
    if (column == combineColumn) {
        const std::vector<std::string> ids = SheetCells::Split(cell, '+');
        // A single id is no recipe. It leaves combine empty, which is how FindCanCombineCatData
        // recognises cats that cannot be made.
        if (ids.size() < 2) return;
        // Each id is converted straight into a newly added element, so "0+1" leaves 0 and 1 in
        // combine.
        for (const std::string& id : ids) SheetCells::Convert(id, cat.combine.emplace_back());
    } else if (column == rewardColumn) {
        cat.rewardList = JsonMap::FromText<std::vector<KeyValueData>>(cell);
    } else if (column < columnCount) {
        SheetCells::Store(cell, column, cat);
    }
}

}  // namespace

REGISTER_COMPONENT(DataDownloader);

void DataDownloader::Describe(Fields& fields) { fields("dev", _dev)("addresses", _addresses); }

// The setter is a template argument, so each table gets its own member function with the same
// signature, which a Table can then hold as a pointer.
template <class Row, auto setter>
void DataDownloader::SetData() {
    std::invoke(setter, *GameData::Instance(), GetListJson<Row>());
}

template <class Row, auto setter>
Task DataDownloader::ParseCells() {
    std::invoke(setter, *GameData::Instance(), GetList<Row>());
    co_await EndOfFrame();
}

const DataDownloader::Table* DataDownloader::FindTable(const std::string& rowType) {
    using Self = DataDownloader;
    // Built at the first call and kept, so the pointers handed out stay valid. The keys must match
    // what RowTypeOf yields, or the sheet is stored but never read into a table.
    static const std::map<std::string, Table> tables = {
        {"DBCatData", {&Self::SetData<DBCatData, &GameData::SetDBCatDataList>, &Self::DBCatDataParse}},
        {"DBToyData", {&Self::SetData<DBToyData, &GameData::SetDBToyDataList>, &Self::DBToyDataParse}},
        {"DBFoodData", {&Self::SetData<DBFoodData, &GameData::SetDBFoodDataList>, &Self::DBFoodDataParse}},
        {"DBJumpGameData",
         {&Self::SetData<DBJumpGameData, &GameData::SetDBJumpGameDataList>, &Self::DBJumpGameDataParse}},
        {"DBFoodGameData",
         {&Self::SetData<DBFoodGameData, &GameData::SetDBFoodGameDataList>, &Self::DBFoodGameDataParse}},
        {"DBTrampolineGameData",
         {&Self::SetData<DBTrampolineGameData, &GameData::SetDBTrampolineGameDataList>,
          &Self::DBTrampolineGameDataParse}},
        {"DBMotionGameData",
         {&Self::SetData<DBMotionGameData, &GameData::SetDBMotionGameDataList>, &Self::DBMotionGameDataParse}},
    };
    const auto table = tables.find(rowType);
    return table == tables.end() ? nullptr : &table->second;
}

Task DataDownloader::ILoad() {
    // The flag is raised before any work starts, so a second call returns at once even while the
    // first is still waiting.
    if (std::exchange(PerRun<LoadedInThisRun>()._isInit, true)) co_return;
    if (_dev) {
        co_await LoadFromSpreadsheet();
    } else {
        for (const SpreadSheetTSVAddress& address : _addresses) LoadShipped(address);
    }
    // The shipped path does not touch the loading flag, which starts out true, so it has to be
    // lowered here.
    SetIsLoading(false);
    co_await NextFrame();
}

void DataDownloader::LoadShipped(const SpreadSheetTSVAddress& address) {
    const auto text = Resources::Text(address.LOCALPATH);
    if (!text) return Log::Error("there is no table \"{}\"", address.LOCALPATH);
    // The text must be stored first: setFromJson has no parameter and takes it from the sheet map.
    SetSheet(RowTypeOf(address), *text);

    const Log::Place place(address.LOCALPATH);
    // The reader throws when the text is not a JSON list of its rows, or when no cat opens the
    // door.
    if (const Table* table = FindTable(RowTypeOf(address))) Guarded([&] { (this->*table->setFromJson)(); });
}

Task DataDownloader::LoadFromSpreadsheet() {
    for (const SpreadSheetTSVAddress& address : _addresses) {
        // Until LoadData has run, the map holds addresses in place of texts.
        SetSheet(RowTypeOf(address), GetTSVAddress(address.ADDRESS, address.RANGE, address.SHEET_ID));
    }
    co_await LoadData();

    for (const SpreadSheetTSVAddress& address : _addresses) {
        const std::string rowType = RowTypeOf(address);
        const Table* table = FindTable(rowType);
        if (!table) continue;
        if (!HasDownloadFailed(rowType)) co_await (this->*table->parse)();
        // The cats' reader gives up at a bad cell, and the game cannot start without them.
        const bool lacksCats = rowType == "DBCatData" && GameData::Instance()->DBCatDataList().empty();
        // LoadShipped overwrites the tab-separated text with JSON before reading it, so the two
        // formats do not mix.
        if (HasDownloadFailed(rowType) || lacksCats) LoadShipped(address);
    }
}

Task DataDownloader::DBCatDataParse() {
    std::vector<DBCatData> cats;
    for (const Cells& cells : GetDataParse(SheetOf<DBCatData>())) {
        DBCatData cat;
        for (size_t column = 0; column < cells.size(); ++column) {
            // An empty cell leaves the field's default, and keeps an empty text away from the JSON
            // reader of the rewards.
            if (cells[column].empty()) continue;
            StoreCatCell(cells[column], column, cat);
            // The work is spread over frames, one for each filled cell and one more for each row:
            // a row with five filled cells takes six.
            co_await NextFrame();
        }
        co_await NextFrame();
        cats.push_back(std::move(cat));
    }
    // The table is handed over only after the last row, so a cell that throws leaves the previous
    // table in place.
    GameData::Instance()->SetDBCatDataList(std::move(cats));
    co_await EndOfFrame();
}

Task DataDownloader::DBToyDataParse() { return ParseCells<DBToyData, &GameData::SetDBToyDataList>(); }
Task DataDownloader::DBFoodDataParse() { return ParseCells<DBFoodData, &GameData::SetDBFoodDataList>(); }
Task DataDownloader::DBJumpGameDataParse() { return ParseCells<DBJumpGameData, &GameData::SetDBJumpGameDataList>(); }
Task DataDownloader::DBFoodGameDataParse() { return ParseCells<DBFoodGameData, &GameData::SetDBFoodGameDataList>(); }

Task DataDownloader::DBTrampolineGameDataParse() {
    return ParseCells<DBTrampolineGameData, &GameData::SetDBTrampolineGameDataList>();
}

// Like the five readers above it, this is no coroutine itself; it passes on the task of
// ParseCells, so awaiting it waits for the table to be set.
Task DataDownloader::DBMotionGameDataParse() {
    return ParseCells<DBMotionGameData, &GameData::SetDBMotionGameDataList>();
}

}  // namespace Tuvani::Velvetpaw
