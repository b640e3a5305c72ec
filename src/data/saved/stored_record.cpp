#include "data/saved/stored_record.h"

namespace Tuvani::Velvetpaw::StoredRecord {

void SetAside(const std::string& key) {
    const std::string text = std::visit([](const auto& value) { return fmt::to_string(value); }, Prefs::All().at(key));
    Log::Warning("the saved record {0} is damaged and starts afresh; its text is kept as {0}_damaged", key);
    Prefs::SetString(key + "_damaged", text);
    Prefs::DeleteKey(key);
}

int LoadCount(const std::string& key, int max) {
    if (!Prefs::HasKey(key)) return 0;
    const auto* value = std::get_if<std::int64_t>(&Prefs::All().at(key));
    if (value && *value >= 0 && *value <= max) return static_cast<int>(*value);
    SetAside(key);
    return 0;
}

}  // namespace Tuvani::Velvetpaw::StoredRecord
