#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/platform/device.h"

namespace Zelva {

/// The few texts that are needed before a language pack is loaded.
struct DefaultText {
    struct LocalData {
        std::vector<SystemLanguage> key;
        std::map<std::string, std::string> dataList;

        void Describe(Fields& fields) { fields("key", key)("dataList", dataList); }
    };

    /// Null when the language has no entry.
    const LocalData* Find(SystemLanguage language) const {
        const auto entry = std::ranges::find_if(
            localDataList, [&](const LocalData& data) { return std::ranges::count(data.key, language) > 0; });
        return entry == localDataList.end() ? nullptr : &*entry;
    }

    void Describe(Fields& fields) { fields("localDataList", localDataList); }

    std::vector<LocalData> localDataList;
};

}  // namespace Zelva
