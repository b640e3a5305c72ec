/*
 * Keeps sheets as text under their row type's name and fetches them one request at a time.
 * LoadData takes each stored text as an address and overwrites it with the reply, lowering the
 * loading flag one frame end after the last one.
 */
#include "data/loading/d_spread_sheet_downloader.h"

#include "engine/http/http.h"

namespace Tuvani::Velvetpaw {

void SpreadSheetTSVAddress::Describe(Fields& fields) {
    fields("ADDRESS", ADDRESS)("RANGE", RANGE)("SHEET_ID", SHEET_ID)("CLASSNAME", CLASSNAME)("LOCALPATH", LOCALPATH);
}

std::string DSpreadSheetDownloader::GetTSVAddress(const std::string& address, const std::string& range,
                                                  std::int64_t sheetID) {
    return fmt::format("{0}/export?format=tsv&range={1}&gid={2}", address, range, sheetID);
}

Task DSpreadSheetDownloader::LoadData() {
    constexpr float noTimeout = 0;
    _isLoading = true;
    // The loop walks a copy, because SetSheet writes to the same map while the loop is under way.
    for (const auto& [rowType, address] : Sheets(_sheetDatas)) {
        const HttpResponse response = co_await Http::Fetch(HttpRequest::Get(address, noTimeout));
        if (response.Succeeded()) {
            SetSheet(rowType, response.body);
            Log::Debug("{0}\n{1}", rowType, response.body);
        } else {
            // Clearing the text keeps the address from being read as a table, and the recorded
            // name tells this case apart from an empty reply.
            SetSheet(rowType, {});
            _failedDownloads.insert(rowType);
            Log::Error("the sheet of {} could not be downloaded: {}", rowType, response.error);
        }
    }
    co_await EndOfFrame();
    _isLoading = false;
}

Task DSpreadSheetDownloader::LocalLoadData() {
    _isLoading = true;
    co_await EndOfFrame();
    _isLoading = false;
}

std::vector<DSpreadSheetDownloader::Cells> DSpreadSheetDownloader::GetDataParse(const std::string& data) {
    std::vector<Cells> lines;
    for (const std::string& line : SheetCells::Split(data, '\n')) lines.push_back(SheetCells::Split(line, '\t'));
    return lines;
}

}  // namespace Tuvani::Velvetpaw
