// Scenes, templates and data: each entry of a YAML file becomes one JSON file.

#include <nlohmann/json.hpp>

#include "bake/frame/stage.h"
#include "bake/frame/yaml.h"

namespace bake {

namespace {

using Json = nlohmann::ordered_json;

/// Tells each scene object its line, so that the engine can name it when something is wrong with the object.
void AddLines(const Yaml& object, Json& json) {
    if (object.IsList()) {
        for (size_t index = 0; index < json.size(); ++index) AddLines(object.Items()[index], json[index]);
    } else if (object.IsMap() && (object["name"] || object["use"] || object["components"] || object["children"])) {
        json["$line"] = object.Where().line;
        if (object["children"]) AddLines(object["children"], json["children"]);
    }
}

void BakeObjects(const Source& source, Job& job) {
    const Yaml file = Yaml::Parse(source);
    file.AllowKeys({"scenes", "templates", "data", "anchors"});
    for (const std::string_view section : {"scenes", "templates", "data"}) {
        for (const Yaml& asset : file[section].Members()) {
            Json value = asset.ToJson();
            if (section != "data") AddLines(asset, value);
            const Json baked = {{"source", asset.Where().ToString()}, {"value", std::move(value)}};
            job.Write(fmt::format("{}/{}.json", section, asset.Key()), baked.dump(), asset.Where());
        }
    }
}

const bool registered = RegisterStage(
    {.name = "objects", .version = 1, .plan = [](Plan& plan) { plan.ForEach(Kind::Objects, BakeObjects); }});

}  // namespace

}  // namespace bake
