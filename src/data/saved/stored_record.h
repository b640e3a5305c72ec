#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs/prefs.h"
#include "foundation/common/storage.h"
#include "foundation/json/json_map.h"
#include "foundation/library.h"

/// Reads saved records with care. A value that cannot be read, or is impossible, counts as missing, so that one bad
/// record neither stops the game nor takes the others with it. The value is kept, under its key + "_damaged".
namespace Tuvani::Velvetpaw::StoredRecord {

/// Moves a key's value to the key for damaged ones.
void SetAside(const std::string& key);

/// Nothing when the key is missing or its text is damaged.
template <class T, class Check>
std::optional<T> Load(const std::string& key, Check isPossible) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    std::optional<T> record = JsonMap::TryFromText<T>(Prefs::GetString(key));
    if (record && isPossible(*record)) return record;
    SetAside(key);
    return std::nullopt;
}

/// An integer from 0 to `max`; 0 when the key is missing or its value is damaged.
int LoadCount(const std::string& key, int max);

constexpr bool IsIndex(int value, int count) { return value >= 0 && value < count; }

/// No two elements have the same key.
template <class List, class Key = std::identity>
bool AreDistinct(const List& list, Key key = {}) {
    std::set<std::decay_t<std::invoke_result_t<Key, const typename List::value_type&>>> seen;
    return std::ranges::all_of(list,
                               [&](const auto& element) { return seen.insert(std::invoke(key, element)).second; });
}

}  // namespace Tuvani::Velvetpaw::StoredRecord
