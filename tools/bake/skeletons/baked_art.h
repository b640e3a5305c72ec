#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// A picture as the picture stage has baked it.
struct BakedPicture {
    std::string atlas;
    std::string name;  // "id" or "id@palette"
    glm::vec2 joint;   // its pivot in the drawing, y down
    std::filesystem::path page;
    glm::vec2 pagePivot;  // its pivot on the page
    glm::vec2 pageCorner;
    glm::vec2 pageSize;
    float pageScale = 1;

    std::string FullName() const { return atlas + "/" + name; }
};

/// The atlas indexes in a baked folder, in a steady order.
std::vector<std::filesystem::path> AtlasIndexes(const std::filesystem::path& output);

/// The baked pictures of each drawing, by its path such as "assets/cats/cat.svg".
using BakedArt = std::map<std::string, std::vector<BakedPicture>>;
BakedArt ReadBakedArt(const std::filesystem::path& output, const std::vector<std::filesystem::path>& indexes);

}  // namespace bake
