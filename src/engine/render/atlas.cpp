/*
 * Turns the JSON indexes of an atlas folder into pictures and keeps each atlas that was asked for
 * until UnloadUnused. Pictures and Find both go through Cached, which calls ReadFolder at the
 * first request; ReadFolder and Names themselves go to the disk each time. Find searches by
 * halves, so it depends on the sort by full name at the end of ReadFolder.
 */
#include "engine/render/atlas.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/resources/resources.h"

namespace engine::Atlas {
namespace {

/// The atlases read so far. They hold no pixels until something is drawn.
struct Cache {
    std::map<std::string, std::vector<Picture>, std::less<>> atlases;
};

Vec2 PairAt(const Json& list, int first = 0) { return {list.at(first).get<float>(), list.at(first + 1).get<float>()}; }

/// The same rectangle, as fractions from the bottom left.
Rect FromTopLeft(Vec2 corner, Vec2 size, Vec2 whole) {
    // The index counts y down from the top, and uv counts it up from the bottom. A rect at y 4,
    // 150 high, on a page of 600 starts at 600 - 4 - 150 = 446 from the bottom.
    const Vec2 bottomLeft(corner.x, whole.y - corner.y - size.y);
    return {bottomLeft / whole, (bottomLeft + size) / whole};
}

Picture ReadPicture(std::string name, const Json& entry, const TexturePtr& page, float scale) {
    PictureData data{.name = std::move(name), .texture = page, .size = PairAt(entry.at("size"))};
    const Vec2 stored = PairAt(entry.at("rect"), 2);
    const Vec2 cut = entry.contains("trim") ? PairAt(entry["trim"]) : Vec2(0);
    data.uv = FromTopLeft(PairAt(entry.at("rect")), stored, page->Size());
    // The last argument is the untrimmed size in page pixels: 120 by 110 at scale 1.5 is 180 by
    // 165. Where the cut and stored pixels add up to more than that, the maximum keeps the trim
    // within 0 to 1.
    data.trim = FromTopLeft(cut, stored, glm::max(data.size * scale, cut + stored));
    if (entry.contains("pivot")) data.pivot = PairAt(entry["pivot"]);
    if (entry.contains("border")) {
        const Vec2 low = PairAt(entry["border"]);
        const Vec2 high = PairAt(entry["border"], 2);
        data.border = {low.x, low.y, high.x, high.y};
    }
    return Picture(std::move(data));
}

void ReadIndex(const std::filesystem::path& file, std::string_view atlas, std::vector<Picture>& pictures) {
    const Json index = Json::parse(std::ifstream(file));
    std::vector<TexturePtr> pages;
    for (const Json& page : index.at("pages")) {
        const Vec2 size = PairAt(page.at("size"));
        pages.push_back(Texture::Lazy(file.parent_path() / page.at("file").get<std::string>(), size.x, size.y,
                                      page.value("cover", "")));
    }
    const float scale = index.value("scale", DEFAULT_ATLAS_SCALE);
    for (const auto& [name, entry] : index.at("pictures").items()) {
        // A page number outside the list throws, and the pictures read before it stay in
        // `pictures`.
        pictures.push_back(
            ReadPicture(fmt::format("{}/{}", atlas, name), entry, pages.at(entry.value("page", 0)), scale));
    }
}

const std::vector<Picture>& Cached(std::string_view atlas) {
    auto& atlases = PerRun<Cache>().atlases;
    const auto found = atlases.find(atlas);
    if (found != atlases.end()) return found->second;
    // The right side runs first, so a throw leaves no entry behind. A folder that does not exist
    // is remembered as an empty atlas until the cache is cleared.
    return atlases[std::string(atlas)] = ReadFolder(Resources::Folder() / "atlases" / atlas, atlas);
}

}  // namespace

std::vector<Picture> Pictures(std::string_view atlas) { return Cached(atlas); }

Picture Find(std::string_view name) {
    // The last slash splits the name, as atlas names may hold slashes themselves: "ui/shop/box" is
    // "box" in "ui/shop".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    const std::vector<Picture>& pictures = Cached(name.substr(0, slash));
    const auto found = std::ranges::lower_bound(pictures, name, {}, &Picture::FullName);
    return found != pictures.end() && found->FullName() == name ? *found : Picture();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Folder() / "atlases", noSuchFolder))
        names.push_back(entry.path().filename());
    // Directories are listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

void UnloadUnused() { PerRun<Cache>().atlases.clear(); }

std::vector<Picture> ReadFolder(const std::filesystem::path& folder, std::string_view atlas) {
    std::vector<Picture> pictures;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        if (entry.path().extension() != ".json") continue;
        const Log::Place place(entry.path().string());
        Guarded([&] { ReadIndex(entry.path(), atlas, pictures); });
    }
    std::ranges::sort(pictures, {}, &Picture::FullName);
    return pictures;
}

}  // namespace engine::Atlas
