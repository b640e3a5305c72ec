#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/loading/sheet_cells.h"
#include "foundation/library.h"
#include "foundation/records/ordered_map.h"

namespace Tuvani::Velvetpaw {

/// Where one table is found: in the design spreadsheet, and among the shipped texts.
struct SpreadSheetTSVAddress {
    void Describe(Fields& fields);

    std::string ADDRESS;  ///< of the spreadsheet document
    std::string RANGE;
    std::int64_t SHEET_ID = 0;
    std::string CLASSNAME;  ///< the row type's full name, such as "Tuvani.Velvetpaw.DBCatData"
    std::string LOCALPATH;  ///< the text asset that holds the table as a JSON list
};

/// A row type and the text asset of its table.
struct LocalDBValue {
    std::string CLASSNAME;
    std::string PATH;
};

/// The base of table loaders. It keeps one text for each row type, can download them, and reads them as JSON or as
/// tab-separated lines in which cell i fills field i.
class DSpreadSheetDownloader : public Component {
public:
    using Cells = std::vector<std::string>;
    /// From a row type's name, without its namespace, to its text or its address.
    using Sheets = OrderedMap<std::string, std::string>;

    static std::string GetTSVAddress(const std::string& address, const std::string& range, std::int64_t sheetID);

    const Sheets& sheetDatas() const { return _sheetDatas; }
    bool IsLoading() const { return _isLoading; }

    /// Replaces each address by the text found there, one after the other.
    Task LoadData();
    Task LocalLoadData();

    /// A cell that does not convert is logged, and its field keeps its default.
    template <class T>
    std::vector<T> GetList() const {
        return GetDatas<T>(SheetOf<T>());
    }

    /// Throws when the text is not a JSON list of T.
    template <class T>
    std::vector<T> GetListJson() const {
        return JsonMap::FromText<std::vector<T>>(SheetOf<T>());
    }

protected:
    /// Lines of cells; nothing is dropped, however empty.
    static std::vector<Cells> GetDataParse(const std::string& data);

    template <class T>
    const std::string& SheetOf() const {
        return _sheetDatas.at(TypeName(typeid(T)));
    }

    /// For a table of several kinds of row: a line whose first cell names one of `Children` makes that in place of a T.
    template <class T, class... Children>
    static std::vector<std::shared_ptr<T>> GetDatasAsChildren(const std::string& data) {
        std::vector<std::shared_ptr<T>> rows;
        for (const Cells& cells : GetDataParse(data)) {
            auto row = std::make_shared<T>();
            ((cells.front() == TypeName(typeid(Children)) ? void(row = std::make_shared<Children>()) : void()), ...);
            *row = GetData<T>(cells);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    void SetSheet(const std::string& rowType, std::string text) { _sheetDatas[rowType] = std::move(text); }
    void SetIsLoading(bool loading) { _isLoading = loading; }
    /// Its text is then empty, and is no table.
    bool HasDownloadFailed(const std::string& rowType) const { return _failedDownloads.contains(rowType); }

private:
    template <class T>
    static std::vector<T> GetDatas(const std::string& data) {
        std::vector<T> rows;
        for (const Cells& cells : GetDataParse(data)) rows.push_back(GetData<T>(cells));
        return rows;
    }

    template <class T>
    static T GetData(const Cells& datas) {
        T row{};
        for (size_t column = 0; column < datas.size(); ++column) {
            try {
                SheetCells::Store(datas[column], column, row);
            } catch (const std::exception& failure) {
                Log::Error("SpreadSheet Error : {}", failure.what());
            }
        }
        return row;
    }

    Sheets _sheetDatas;
    std::set<std::string> _failedDownloads;
    bool _isLoading = true;
};

}  // namespace Tuvani::Velvetpaw
