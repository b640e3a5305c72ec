#pragma once

#include <charconv>
#include <chrono>
#include <optional>

#include "engine/prefs/prefs.h"
#include "foundation/library.h"

namespace Zelva {

/// A moment of the device's clock, kept in the preferences as the text of its Unix time in `Unit`s.
template <class Unit>
class StoredTime {
public:
    explicit StoredTime(std::string key) : _key(std::move(key)) {}

    void SetToNow() const { Prefs::SetString(_key, std::to_string(Now())); }
    void Forget() const { Prefs::DeleteKey(_key); }
    bool Exists() const { return Prefs::HasKey(_key); }

    /// A moment that is missing or unreadable counts as 1970.
    std::int64_t Passed() const {
        const std::string text = Prefs::GetString(_key);
        std::int64_t then = 0;
        std::from_chars(text.data(), text.data() + text.size(), then);
        return Now() - std::max<std::int64_t>(then, 0);
    }

private:
    static std::int64_t Now() { return std::chrono::floor<Unit>(Time::UtcNow().time_since_epoch()).count(); }

    std::string _key;
};

}  // namespace Zelva
