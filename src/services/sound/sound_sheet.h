#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zelva {

/// A row of a sound table as the spreadsheet holds it.
struct SoundSheetRow {
    std::string category1;
    std::string category2;
    std::string type;  // the name of an ESoundType
    bool localize = false;
    std::string file_name;
    std::string ext;
    float delay = 0;
    bool loop = false;
    float interval = 0;
    float volume = 0;
    int overlap = 0;
    std::string key;
};

/// A sound table in the form that is exchanged with the spreadsheet.
struct SoundSheet {
    /// Missing members stay empty. Throws when the text is not such a sheet.
    static SoundSheet FromJson(std::string_view text);
    std::string ToJson() const;

    std::vector<SoundSheetRow> datas;
};

}  // namespace Zelva
