#pragma once

#include <string>
#include <vector>

#include "data/loading/d_spread_sheet_downloader.h"

namespace Tuvani::Velvetpaw {

/// Fills the design tables of `GameData`, once in a run. It reads the shipped tables; with `dev` on it downloads them
/// from the design spreadsheet, and keeps to the shipped one wherever that fails.
/// Scenes place it as `{use: Prefabs/DataDownloader}`, and `co_await loader->ILoad();`.
class DataDownloader : public DSpreadSheetDownloader {
public:
    void Describe(Fields& fields) override;

    Task ILoad();

private:
    /// What is done with the text of one row type.
    struct Table {
        void (DataDownloader::*setFromJson)();
        Task (DataDownloader::*parse)();
    };

    /// Null for a row type that has no table.
    static const Table* FindTable(const std::string& rowType);

    void LoadShipped(const SpreadSheetTSVAddress& address);
    Task LoadFromSpreadsheet();

    template <class Row, auto setter>
    void SetData();
    template <class Row, auto setter>
    Task ParseCells();

    Task DBCatDataParse();
    Task DBToyDataParse();
    Task DBFoodDataParse();
    Task DBJumpGameDataParse();
    Task DBFoodGameDataParse();
    Task DBTrampolineGameDataParse();
    Task DBMotionGameDataParse();

    bool _dev = false;
    std::vector<SpreadSheetTSVAddress> _addresses;
};

}  // namespace Tuvani::Velvetpaw
