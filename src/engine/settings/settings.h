#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<bool, double, std::string, std::vector<std::string>>;
using SettingMap = std::map<std::string, SettingValue>;

/// What differs from one deployment to the next: addresses, advert ids, switches. Nothing is set by default.
/// A setting of another type than the one asked for is logged as an error, and reads as unset.
namespace Settings {

std::string GetString(const std::string& key, const std::string& fallback = {});
std::vector<std::string> GetStrings(const std::string& key);
bool GetBool(const std::string& key, bool fallback = false);
double GetNumber(const std::string& key, double fallback = 0);

void Set(const std::string& key, SettingValue value);

/// Reads a JSON object. The members of nested objects get dotted keys: {"server": {"url": ""}} sets "server.url".
/// Throws a sentence for the player if the file is unreadable or holds anything else.
SettingMap ReadFile(const std::filesystem::path& file);

}  // namespace Settings

}  // namespace engine
