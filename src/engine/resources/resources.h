#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

/// The baked assets, by name. Each kind has a folder of its own: scenes, templates, data, text, and so on.
namespace engine::Resources {

const std::filesystem::path& Folder();

/// The bytes of a file below the asset folder, such as "text/credits".
std::optional<std::string> ReadFile(std::string_view file);
bool HasFile(std::string_view file);
/// The names of all assets of a kind, sorted, each without the suffix: `Names("scenes", ".json")`.
std::vector<std::string> Names(std::string_view kind, std::string_view suffix = {});

/// A text asset, or nothing.
std::optional<std::string> Text(std::string_view name);

/// A template, such as "Prefabs/Cat/egg": an object outside the scene that is never active, made to be copied.
/// The same name always gives the same object. A missing one is logged as an error.
Ref<SceneObject> Template(std::string_view name);
bool HasTemplate(std::string_view name);

/// Calls `read` with a data asset's value. False, and a logged error, when there is no such asset.
bool ReadData(std::string_view name, const std::function<void(const FieldValue&)>& read);

/// A data asset, read as any type that can be a field.
template <class T>
std::optional<T> Data(std::string_view name) {
    T data{};
    if (!ReadData(name, [&](const FieldValue& value) { ReadField(value, data); })) return std::nullopt;
    return data;
}

}  // namespace engine::Resources
