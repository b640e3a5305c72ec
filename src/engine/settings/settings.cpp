/*
 * Keeps the settings as one flat map from dotted keys to typed values, which the getters look up
 * and Set writes. ReadFile turns a JSON file into such a map but does not store it; that is left
 * to the caller. A failure on the way becomes one sentence that names the file.
 */
#include "engine/settings/settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace engine::Settings {
namespace {

using nlohmann::json;

// Flatten recurses, so a file must not nest without end.
constexpr int MAX_DEPTH = 64;

struct Values {
    SettingMap byKey;
};

template <class T>
T Get(const std::string& key, const T& fallback, std::string_view kind) {
    const SettingMap& values = PerRun<Values>().byKey;
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // The kind completes the sentence in the log, as in: The setting "volume" must be a number.
    Log::Error("The setting \"{}\" must be {}.", key, kind);
    return fallback;
}

// A null matches no branch and an empty object has no members, so neither sets a key. When a
// nested member and a name with a dot in it give the same key, the later one overwrites.
void Flatten(const json& value, const std::string& key, SettingMap& into) {
    if (value.is_object()) {
        for (const auto& member : value.items()) {
            Flatten(member.value(), key.empty() ? member.key() : key + "." + member.key(), into);
        }
    } else if (value.is_array()) {
        if (!std::all_of(value.begin(), value.end(), std::mem_fn(&json::is_string))) {
            throw std::runtime_error(fmt::format("the list \"{}\" may hold only texts", key));
        }
        into[key] = value.get<std::vector<std::string>>();
    } else if (value.is_string()) {
        into[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
        into[key] = value.get<bool>();
    } else if (value.is_number()) {
        into[key] = value.get<double>();
    }
}

json ReadObject(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On some platforms a directory opens like a file, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file)) throw std::runtime_error("it cannot be read");
    const auto limitDepth = [](int depth, json::parse_event_t, json&) {
        // Thrown during the parse, before Flatten can recurse. It is no parse_error, so it passes
        // the catch below unchanged.
        if (depth > MAX_DEPTH) throw std::runtime_error(fmt::format("it is nested more than {} deep", MAX_DEPTH));
        return true;
    };
    try {
        json document = json::parse(stream, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        if (!document.is_object()) throw std::runtime_error("it must hold one JSON object");
        return document;
    } catch (const json::parse_error& error) {
        throw std::runtime_error(fmt::format("it is not valid JSON at byte {}", error.byte));
    }
}

}  // namespace

std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback, "a text"); }
bool GetBool(const std::string& key, bool fallback) { return Get(key, fallback, "true or false"); }
double GetNumber(const std::string& key, double fallback) { return Get(key, fallback, "a number"); }

std::vector<std::string> GetStrings(const std::string& key) {
    return Get(key, std::vector<std::string>{}, "a list of texts");
}

void Set(const std::string& key, SettingValue value) { PerRun<Values>().byKey[key] = std::move(value); }

SettingMap ReadFile(const std::filesystem::path& file) {
    try {
        SettingMap values;
        Flatten(ReadObject(file), "", values);
        return values;
    } catch (const std::exception& error) {
        // The messages thrown above are fragments that this completes: The settings file a.json is
        // of no use: it cannot be read.
        throw std::runtime_error(fmt::format("The settings file {} is of no use: {}.", file.string(), error.what()));
    }
}

}  // namespace engine::Settings
