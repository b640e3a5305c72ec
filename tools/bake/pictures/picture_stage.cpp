// Pictures: each SVG file gives an index and its pages to every atlas that it feeds.
// engine/render/atlas.h describes the baked files.

#include <nlohmann/json.hpp>

#include "bake/frame/parallel.h"
#include "bake/frame/stage.h"
#include "bake/pictures/page_packer.h"
#include "bake/pictures/picture_list.h"
#include "bake/pictures/words.h"
#include "engine/render/texture.h"

namespace bake {

namespace {

using Json = nlohmann::ordered_json;

// Page pixels on each side of a picture, filled by Paste with its edge. Two neighbours are thus at
// least 8 pixels apart.
constexpr int kPadding = 4;
/// Beyond this many pixels, an atlas with palettes puts a few of them on each page.
constexpr double kAreaSplitByPalette = 3e6;
// Counts padded sizes, like the limit above.
constexpr double kAreaOfPalettesOnAPage = 1.6e6;
// With its padding, a picture is then at most 8192 pixels on a side.
constexpr int kLargestSide = 8192 - 2 * kPadding;

/// A picture's pixels, and its entry in the index as far as that is known before packing.
struct Cutout {
    Image image;
    // Draw fills in what follows from the picture alone; Batch::Bake adds "page" and "rect" once
    // the pages are packed.
    Json entry;
};

Json ToJson(glm::dvec2 pair) { return {pair.x, pair.y}; }

/// The measured area, grown to whole pixels of the page so that the parts of one figure share their pixel grid.
svg::Area AreaOfInk(const PictureSource& picture) {
    const svg::Area ink = svg::Measure(picture.markup);
    // At scale 2, ink from 3.3 to 7.3 is 6.6 to 14.6 on the page. That grows to 5 and 16, so the
    // area starts at 2.5 and is 5.5 wide, exactly 11 pixels. The extra pixel on each side leaves a
    // clear rim round the ink.
    const glm::dvec2 corner = glm::floor(ink.corner * picture.scale) - 1.0;
    const glm::dvec2 size = glm::ceil((ink.corner + ink.size) * picture.scale) + 1.0 - corner;
    return {corner / picture.scale, size / picture.scale};
}

Cutout Draw(const PictureSource& picture) {
    svg::Area area = picture.rect ? *picture.rect : AreaOfInk(picture);
    // A measured area is whole pixels already; a data-rect may not be, and a very thin one still
    // gets a pixel.
    const glm::ivec2 pixels = glm::max(glm::round(area.size * picture.scale), 1.0);
    if (std::max(pixels.x, pixels.y) > kLargestSide) {
        throw std::runtime_error(
            fmt::format("{} x {} pixels is too big: split it, or lower data-scale", pixels.x, pixels.y));
    }
    const Image whole = svg::Rasterize(picture.markup, area, pixels);

    // A sliced picture with its own rectangle keeps all its pixels, clear edges too. Others are
    // cut down to their ink.
    PixelRect kept = picture.rect && !picture.border.empty() ? PixelRect{{0, 0}, pixels} : whole.InkBounds();
    if (kept.size.x == 0) {
        // With a data-rect, or as a palette's version, a picture may be empty. It then becomes the
        // one clear pixel at its top left, so that it still has an entry and a place on a page.
        if (!picture.rect && picture.palette.empty())
            throw std::runtime_error("it draws nothing; if that is meant, give it a data-rect");
        kept.size = {1, 1};
    }
    Cutout cutout{whole.Crop(kept)};
    // A given rectangle stays the picture's size, and "trim" tells how many page pixels in from
    // its top left the kept part starts. Without one the area itself shrinks: at scale 2, a kept
    // corner 3 pixels in moves it by 1.5.
    if (picture.rect) {
        cutout.entry["trim"] = {kept.corner.x, kept.corner.y};
    } else {
        area = {area.corner + glm::dvec2(kept.corner) / picture.scale, glm::dvec2(kept.size) / picture.scale};
    }
    // The pivot is a share of the final area, so this must follow the shrinking above. A pivot at
    // x 0 in an area from -32 to 32 gives 0.5.
    const glm::dvec2 anchor = picture.pivot ? (*picture.pivot - area.corner) / area.size : picture.anchor;
    cutout.entry["size"] = ToJson(area.size);
    // The index counts y upward, so "bottom", which is 1 from the top, is written as 0.
    cutout.entry["pivot"] = ToJson({anchor.x, 1 - anchor.y});
    // The same point in the drawing's own coordinates, y down.
    cutout.entry["joint"] = ToJson(area.corner + anchor * area.size);
    if (!picture.border.empty()) cutout.entry["border"] = picture.border;
    return cutout;
}

/// All that a picture's pixels and entry depend on.
std::string Recipe(const PictureSource& picture) {
    // The id, palette name and place are left out, so that pictures which differ only in these
    // share pixels. An option that changes what Draw does must be added here, or different
    // pictures would be taken for one and old cache entries would still match.
    const svg::Area rect = picture.rect.value_or(svg::Area());
    const Json options = {picture.scale,
                          ToJson(rect.corner),
                          ToJson(rect.size),
                          ToJson(picture.anchor),
                          picture.pivot ? ToJson(*picture.pivot) : Json(),
                          picture.border};
    return options.dump() + picture.markup;
}

/// The pictures that share an index: those of one file, atlas and scale.
class Batch {
public:
    // Keeps a pointer to the picture, so the caller's list must outlive the batch and must not
    // grow meanwhile.
    void Add(const PictureSource& picture) {
        // The size before the push is the index that a new picture will get. For a known recipe
        // emplace changes nothing, and the name points to the earlier picture.
        const auto [known, isNew] = _recipes.emplace(Recipe(picture), _distinct.size());
        if (isNew) _distinct.push_back(&picture);
        _names.emplace_back(picture.Name(), known->second);
    }

    // Names and recipes decide the result together with the constants above, which are not in the
    // key.
    std::string CacheKey() const { return Json{_names, _recipes}.dump(); }

    /// {"pictures": the entries, "pages": [{"size", "cover", "png"}]}
    Json Bake() const {
        std::vector<Cutout> cutouts = DrawAll();
        std::vector<glm::ivec2> sizes;
        // From here on cutouts, sizes and places share the index of _distinct.
        for (const Cutout& cutout : cutouts) sizes.push_back(cutout.image.size + 2 * kPadding);
        const Packing packing = PackPages(sizes, PageGroups(sizes));

        // New pages are all zeros, which is clear.
        std::vector<Image> pages(packing.pageSizes.begin(), packing.pageSizes.end());
        for (size_t index = 0; index < cutouts.size(); ++index) {
            auto& [image, entry] = cutouts[index];
            // The packed rectangle includes the padding, so the picture itself starts 4 pixels
            // further in.
            const glm::ivec2 corner = packing.places[index].corner + kPadding;
            pages[packing.places[index].page].Paste(image, corner, kPadding);
            entry["page"] = packing.places[index].page;
            entry["rect"] = {corner.x, corner.y, image.size.x, image.size.y};
        }
        Json baked = {{"pages", Encode(pages)}};
        for (const auto& [name, index] : _names) baked["pictures"][name] = cutouts[index].entry;
        return baked;
    }

private:
    /// The pictures of a large atlas with palettes lie on pages by palette, a few palettes to a page, so that a figure
    /// in one coat reads little more than its own. Those that take no palette share pages of their own.
    std::vector<int> PageGroups(const std::vector<glm::ivec2>& sizes) const {
        const auto areaOf = [&](size_t index) { return static_cast<double>(sizes[index].x) * sizes[index].y; };
        double area = 0;
        std::map<std::string, double> areaOfPalettes;
        for (size_t index = 0; index < sizes.size(); ++index) {
            area += areaOf(index);
            // Pixels that several names share count for the palette of the name that came first.
            // If knight and knight@red are drawn alike, they lie with the pictures without a
            // palette.
            areaOfPalettes[_distinct[index]->palette] += areaOf(index);
        }
        // No groups at all means that PackPages may mix everything.
        if (area < kAreaSplitByPalette) return {};
        std::map<std::string, int> groupOf;
        int group = 0;
        double filled = 0;
        for (const auto& [palette, paletteArea] : areaOfPalettes) {
            if (palette.empty()) continue;
            // Palettes of 0.9, 0.6 and 0.5 million pixels make two groups, as the third would
            // bring the first to 2.0 million. The test for filled lets a palette that is too large
            // by itself open a group without leaving an empty one before it.
            if (filled > 0 && filled + paletteArea > kAreaOfPalettesOnAPage) ++group, filled = 0;
            groupOf[palette] = group;
            filled += paletteArea;
        }
        groupOf[""] = group + 1;
        std::vector<int> groups;
        for (const PictureSource* picture : _distinct) groups.push_back(groupOf.at(picture->palette));
        return groups;
    }

    std::vector<Cutout> DrawAll() const {
        std::vector<Cutout> cutouts(_distinct.size());
        // Each call writes only its own slot, so the order stays fixed and no lock is needed.
        ForEachInParallel(cutouts.size(), [&](size_t index) {
            try {
                cutouts[index] = Draw(*_distinct[index]);
            } catch (const std::runtime_error& error) {
                // Draw's messages name no picture, so the place in the SVG file and the name are
                // added here.
                throw Error(_distinct[index]->where, _distinct[index]->Name() + ": " + error.what());
            }
        });
        return cutouts;
    }

    static std::vector<Json> Encode(const std::vector<Image>& pages) {
        std::vector<Json> encoded(pages.size());
        ForEachInParallel(pages.size(), [&](size_t index) {
            const std::string png = pages[index].ToPng();
            const std::vector<std::uint8_t> bytes(png.begin(), png.end());
            encoded[index] = {{"size", {pages[index].size.x, pages[index].size.y}},
                              {"cover", engine::Texture::Decode(bytes)->CoverMap()},
                              {"png", Json::binary(bytes)}};
        });
        return encoded;
    }

    std::map<std::string, size_t> _recipes;  // pictures that are drawn alike share their pixels
    std::vector<const PictureSource*> _distinct;
    // Each name with its index in _distinct, in the order of the file.
    std::vector<std::pair<std::string, size_t>> _names;
};

void WriteBatch(const Source& source, const std::string& atlas, double scale, const Batch& batch, Job& job) {
    // CBOR can hold the PNG bytes as they are, which JSON text cannot.
    Json index = Json::from_cbor(job.Cached(batch.CacheKey(), [&] {
        std::string bytes;
        Json::to_cbor(batch.Bake(), bytes);
        return bytes;
    }));
    const std::string folder = "atlases/" + atlas + "/";
    const std::string path = std::filesystem::path(source.path).replace_extension().generic_string();
    const std::string stem = fmt::format("{}@{}", svg::ReplaceAll(path, "/", "-"), scale);
    for (int number = 0; Json & page : index["pages"]) {
        const std::string file = fmt::format("{}.{}.png", stem, number++);
        job.Write(folder + file, std::string(page["png"].get_binary().begin(), page["png"].get_binary().end()));
        // The bytes must go before the dump below, which would write them out as a list of
        // numbers.
        page.erase("png");
        page["file"] = file;
    }
    index["scale"] = scale;
    // The source is not in the cache key, so it is added after the cached part.
    index["source"] = source.At().file;
    job.Write(folder + stem + ".json", index.dump());
}

void BakePictures(const Source& source, Job& job) {
    const std::vector<PictureSource> pictures = ListPictures(source, job);
    // A file that uses two scales in one atlas gets two batches, each with its own index and
    // pages.
    std::map<std::pair<std::string, double>, Batch> batches;
    for (const PictureSource& picture : pictures) {
        job.Claim(fmt::format("picture {}/{}", picture.atlas, picture.Name()), picture.where);
        batches[{picture.atlas, picture.scale}].Add(picture);
    }
    for (const auto& [key, batch] : batches) WriteBatch(source, key.first, key.second, batch, job);
}

const bool registered = RegisterStage(
    {.name = "pictures", .version = 6, .plan = [](Plan& plan) { plan.ForEach(Kind::Picture, BakePictures); }});

}  // namespace

}  // namespace bake
