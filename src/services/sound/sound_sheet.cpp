#include "services/sound/sound_sheet.h"

#include <nlohmann/json.hpp>

#include "foundation/library.h"

namespace Zelva {

BOOST_DESCRIBE_STRUCT(SoundSheetRow, (),
                      (category1, category2, type, localize, file_name, ext, delay, loop, interval, volume, overlap,
                       key))

namespace {

using Columns = boost::describe::describe_members<SoundSheetRow, boost::describe::mod_public>;

}  // namespace

SoundSheet SoundSheet::FromJson(std::string_view text) {
    SoundSheet sheet;
    for (const Json& cells : Json::parse(text).value("datas", Json::array())) {
        SoundSheetRow& row = sheet.datas.emplace_back();
        boost::mp11::mp_for_each<Columns>([&](auto column) {
            const auto cell = cells.find(column.name);
            if (cell != cells.end() && !cell->is_null()) cell->get_to(row.*column.pointer);
        });
    }
    return sheet;
}

std::string SoundSheet::ToJson() const {
    Json rows = Json::array();
    for (const SoundSheetRow& row : datas) {
        Json& cells = rows.emplace_back();
        boost::mp11::mp_for_each<Columns>([&](auto column) { cells[column.name] = row.*column.pointer; });
    }
    return Json{{"datas", rows}}.dump();
}

}  // namespace Zelva
