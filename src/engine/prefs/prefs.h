#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int64_t, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

/// The stored preferences: integers and texts by key. All changes of one frame reach the disk together at its end, so
/// a payment and what it bought are never stored apart. Without a data folder they live in memory.
namespace Prefs {

bool HasKey(const std::string& key);
/// A missing key, or one that holds the other type, reads as `fallback`.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Has this frame's changes committed at its end, even while commits are pausing after a failure.
void Save();

const PrefMap& All();

/// For the host: opens the store now instead of at first use. Throws a sentence for the player if it cannot.
void Open();
/// For the host, between frames: commits at once. False if the disk refused.
bool Commit();

}  // namespace Prefs

}  // namespace engine
