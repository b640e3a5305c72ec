#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/prefs.h"
#include "foundation/common/storage.h"
#include "foundation/json/json_map.h"
#include "foundation/library.h"

/// Reads saved records with care, so that one bad entry neither stops the game nor takes the others with it. An entry
/// of a list or a map that cannot be read is left out; one that is impossible is mended where it can be, and else left
/// out. The record that remains is stored again in its own form. One that cannot be read at all, or of which nothing
/// usable remains, counts as missing. Whatever the damage, the text as it was is kept under the key + "_damaged", and
/// a later damage under "_damaged_2", "_damaged_3" and so on.
namespace Tuvani::Velvetpaw::StoredRecord {

/// What was wrong with one saved record, and what was done about it: a line for each entry.
class Damage {
public:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        _lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    explicit operator bool() const { return !_lines.empty(); }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

/// Logs the damage, and keeps a copy of the key's text under the first of its damaged keys that is free. A text that
/// is kept already is not kept twice. Gives the key that holds the copy.
std::string SetAside(const std::string& key, const Damage& damage);

/// Nothing when the key is missing. `mend(T&, Damage&)` mends or leaves out what is impossible, notes each thing that
/// it does, and says whether what remains can be used.
template <class T, class Mend>
std::optional<T> Load(const std::string& key, Mend mend) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    Damage damage;
    std::optional<T> record;
    try {
        record = JsonMap::FromText<T>(Prefs::GetString(key), [&](const std::string& entry, const std::string& why) {
            damage.Note("{} is left out, as it cannot be read: {}", entry, why);
        });
    } catch (const JsonMap::Error& error) {
        damage.Note("it cannot be read: {}", error.what());
    }
    const bool isUsable = record && mend(*record, damage);
    if (isUsable && !damage) return record;

    const std::string copy = SetAside(key, damage);
    if (!isUsable) {
        Log::Warning("the saved record {} starts afresh; its text is kept as {}", key, copy);
        Prefs::DeleteKey(key);
        return std::nullopt;
    }
    Log::Warning("the saved record {} keeps what is whole and is stored again; its text as it was is kept as {}", key,
                 copy);
    DCommon::SaveToJson(key, *record);
    return record;
}

/// For a record that is whole or not at all.
template <class T, class Check>
std::optional<T> LoadWhole(const std::string& key, Check isPossible) {
    return Load<T>(key, [&](const T& record, Damage& damage) {
        if (isPossible(record)) return true;
        damage.Note("its values are impossible");
        return false;
    });
}

/// An integer from 0 to `max`; 0 when the key is missing or its value is damaged.
int LoadCount(const std::string& key, int max);

constexpr bool IsIndex(int value, int count) { return value >= 0 && value < count; }

/// The entry as it is stored: an element of a list alone, an entry of a map as a map of one.
template <class List>
std::string EntryText(const typename List::value_type& entry) {
    if constexpr (requires { typename List::mapped_type; }) {
        List one;
        one[entry.first] = entry.second;
        return JsonMap::ToText(one);
    } else {
        return JsonMap::ToText(entry);
    }
}

/// Leaves out each entry for which `whyImpossible` gives a reason, and notes it with that reason. Asks in order.
template <class List, class Why>
void DropImpossible(List& list, Damage& damage, Why whyImpossible) {
    for (auto entry = list.begin(); entry != list.end();) {
        const std::string why = whyImpossible(std::as_const(*entry));
        if (why.empty()) {
            ++entry;
            continue;
        }
        damage.Note("{} is left out: {}", EntryText<List>(*entry), why);
        entry = list.erase(entry);
    }
}

/// Of the entries that share a key, keeps the first.
template <class List, class Key = std::identity>
void DropRepeats(List& list, Damage& damage, Key key = {}) {
    std::set<std::decay_t<std::invoke_result_t<Key, const typename List::value_type&>>> seen;
    DropImpossible(list, damage, [&](const auto& entry) {
        return seen.insert(std::invoke(key, entry)).second ? "" : "an earlier entry stands for the same";
    });
}

}  // namespace Tuvani::Velvetpaw::StoredRecord
