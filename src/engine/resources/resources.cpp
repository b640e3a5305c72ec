/*
 * Finds baked assets below the asset folder by kind and name, and hands them out as bytes, as
 * text, as parsed JSON or as built objects. Templates are expanded and built through Blueprint on
 * first request and then kept per run, while texts and data are read from disk at each call.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/per_run.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Templates {
    std::map<std::string, Ref<SceneObject>, std::less<>> loaded;
};

std::string TemplateFile(std::string_view name) { return fmt::format("templates/{}.json", name); }

}  // namespace

const fs::path& Folder() { return Engine::Options().assetFolder; }

bool HasFile(std::string_view file) {
    std::error_code ignored;
    return fs::is_regular_file(Folder() / file, ignored);
}

std::optional<std::string> ReadFile(std::string_view file) {
    std::error_code failure;
    const auto size = fs::file_size(Folder() / file, failure);
    if (failure) return std::nullopt;
    std::string bytes(size, '\0');
    // A read that ends short of the expected size puts the stream in a failed state, so a partly
    // read file gives nothing instead of cut-off bytes.
    if (!std::ifstream(Folder() / file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<std::string> Names(std::string_view kind, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code passed in, a kind that has no folder makes an empty range, and so an
    // empty list.
    for (const auto& entry : fs::recursive_directory_iterator(Folder() / kind, ignored)) {
        // Subfolders stay in the name: "templates/Cat/egg.json" gives "Cat/egg" for the suffix
        // ".json".
        const std::string name = entry.path().lexically_relative(Folder() / kind).generic_string();
        if (entry.is_regular_file() && name.ends_with(suffix))
            names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Text(std::string_view name) { return ReadFile(fmt::format("text/{}", name)); }

bool HasTemplate(std::string_view name) {
    return PerRun<Templates>().loaded.contains(name) || HasFile(TemplateFile(name));
}

Ref<SceneObject> Template(std::string_view name) {
    auto& loaded = PerRun<Templates>().loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    if (!HasTemplate(name)) {
        Log::Error("there is no template \"{}\"", name);
        return {};
    }

    // The template is known before its fields are read, so that templates may refer to each other.
    Ref<SceneObject>& root = loaded[std::string(name)];
    // Building may call Template again and insert more entries; `root` stays valid because
    // std::map never moves its elements. A file that does not hold exactly one object leaves the
    // entry empty, and later calls return that empty entry without another build.
    Blueprint::Build(Blueprint::ExpandFile(TemplateFile(name)), [&](SceneObject& holder) {
        if (holder.ChildCount() != 1) return Log::Error("the template \"{}\" is not one object", name);
        root = holder.Child(0);
        // "Prefabs/Cat/egg" gives "egg". Without a slash, rfind returns npos, and npos + 1 is 0,
        // so the whole name is used.
        if (root->Name().empty()) root->SetName(std::string(name.substr(name.rfind('/') + 1)));
    });
    return root;
}

bool ReadData(std::string_view name, const std::function<void(const FieldValue&)>& read) {
    const auto bytes = ReadFile(fmt::format("data/{}.json", name));
    if (!bytes) {
        Log::Error("there is no data asset \"{}\"", name);
        return false;
    }
    const Json baked = Json::parse(*bytes);
    const Log::Place place(baked.at("source").get<std::string>());
    Guarded([&] { read(FieldValue(baked.at("value"))); });
    return true;
}

}  // namespace engine::Resources
