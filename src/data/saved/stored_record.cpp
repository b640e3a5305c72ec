/*
 * Copies a damaged record's text to a spare key, and reads single counts, replacing one that is
 * unusable with 0.
 */
#include "data/saved/stored_record.h"

namespace Tuvani::Velvetpaw::StoredRecord {

std::string SetAside(const std::string& key, const Damage& damage) {
    for (const std::string& line : damage.Lines()) Log::Warning("the saved record {}: {}", key, line);
    const std::string text = std::visit([](const auto& value) { return fmt::to_string(value); }, Prefs::All().at(key));
    // Ends at the first key that is free or already holds this text: if "_damaged" holds another
    // text, "_damaged_2" is tried next.
    for (int copy = 1;; ++copy) {
        const std::string aside = key + "_damaged" + (copy == 1 ? "" : fmt::format("_{}", copy));
        if (!Prefs::HasKey(aside)) {
            Prefs::SetString(aside, text);
            return aside;
        }
        if (Prefs::GetString(aside) == text) return aside;
    }
}

int LoadCount(const std::string& key, int max) {
    if (!Prefs::HasKey(key)) return 0;
    const auto* value = std::get_if<std::int64_t>(&Prefs::All().at(key));
    if (value && *value >= 0 && *value <= max) return static_cast<int>(*value);
    Damage damage;
    damage.Note("it holds no count from 0 to {}", max);
    // SetAside looks the value up under the key, so it has to run before DeleteKey.
    Log::Warning("the saved record {} starts afresh; its text is kept as {}", key, SetAside(key, damage));
    Prefs::DeleteKey(key);
    return 0;
}

}  // namespace Tuvani::Velvetpaw::StoredRecord
