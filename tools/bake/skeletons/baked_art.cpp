/*
 * Lists the JSON indexes under the output's "atlases" folder and turns their entries into pictures
 * grouped by the drawing they came from. The list is made first and handed in with the same output
 * folder, as atlas names are taken relative to it.
 */
#include "bake/skeletons/baked_art.h"

#include <nlohmann/json.hpp>

#include "bake/frame/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

glm::vec2 Point(const Json& numbers, int first = 0) {
    return {numbers[first].get<float>(), numbers[first + 1].get<float>()};
}

}  // namespace

std::vector<fs::path> AtlasIndexes(const fs::path& output) {
    std::vector<fs::path> files;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code noAtlases;
    for (const fs::path& file : fs::recursive_directory_iterator(output / "atlases", noAtlases)) {
        if (file.extension() == ".json") files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

BakedArt ReadBakedArt(const fs::path& output, const std::vector<fs::path>& indexes) {
    BakedArt art;
    for (const fs::path& file : indexes) {
        const Json index = Json::parse(ReadFile(file));
        const std::string atlas = file.parent_path().lexically_relative(output / "atlases").generic_string();
        const float scale = index["scale"];
        for (const auto& [name, entry] : index["pictures"].items()) {
            const glm::vec2 corner = Point(entry["rect"]);
            const glm::vec2 share = Point(entry["pivot"]);
            // The share counts y upwards and the page downwards: a share of (.5, .25) in a 40 by
            // 80 picture at scale 2 lands on (40, 120).
            const glm::vec2 pivot = glm::vec2(share.x, 1 - share.y) * Point(entry["size"]) * scale;
            const std::string page = index["pages"][entry["page"].get<size_t>()]["file"];
            art[index["source"]].push_back({atlas, name, Point(entry["joint"]), file.parent_path() / page,
                                            corner + pivot - Point(entry.value("trim", Json{0, 0})), corner,
                                            Point(entry["rect"], 2), scale});
        }
    }
    return art;
}

}  // namespace bake
