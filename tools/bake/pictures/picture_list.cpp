/*
 * Turns an SVG file into a list of pictures that are ready to draw. ListPictures opens the file
 * through Drawings, which reads other files by way of the job. For each picture ReadOptions takes
 * the settings from its element, and Expand then gives the markup: once for the plain picture, and
 * once more for each palette if the colours depend on one.
 */
#include "bake/pictures/picture_list.h"

#include "bake/pictures/expander.h"
#include "bake/pictures/words.h"

namespace bake {

namespace {

using namespace svg;

constexpr std::string_view DEFAULT_SCALE = "1.5";  // sharp at 1080p

// Shares of the picture's size from its top left, y down, so "top" has y 0.
const std::map<std::string, glm::dvec2> ANCHORS = {
    {"center", {0.5, 0.5}}, {"top", {0.5, 0}}, {"bottom", {0.5, 1}}, {"left", {0, 0.5}}, {"right", {1, 0.5}},
};

/// "x y width height", or "width height" about the origin.
Area ParseRect(const std::string& text) {
    std::vector<double> numbers = Numbers(text);
    // "64 32" becomes -32 -16 64 32, so the origin is in the middle.
    if (numbers.size() == 2) numbers.insert(numbers.begin(), {-numbers[0] / 2, -numbers[1] / 2});
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) {
        throw std::invalid_argument("data-rect must be \"x y width height\" or \"width height\"");
    }
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

/// One number for all sides, two for across and down, or left, bottom, right and top.
std::vector<double> ParseBorder(const std::string& text) {
    const std::vector<double> numbers = Numbers(text);
    if (numbers.size() == 3 || numbers.size() > 4) throw std::invalid_argument("data-slice must be 1, 2 or 4 numbers");
    std::vector<double> border;
    // "8 4" gives 8 4 8 4: left and right 8, bottom and top 4. Without numbers the border stays
    // empty, and the picture is not sliced.
    for (size_t side = 0; side < 4 && !numbers.empty(); ++side) border.push_back(numbers[side % numbers.size()]);
    return border;
}

PictureSource ReadOptions(const Drawing& drawing, const std::string& id, const Element& element) {
    PictureSource picture{.id = id, .where = drawing.Where(element.node)};
    const auto option = [&](const char* name, std::string_view fallback = "") {
        return drawing.Option(element, name, fallback);
    };
    try {
        // Pictures are claimed as atlas/name, so a slash in an id could make two different
        // pictures look like one.
        if (id.find('/') != std::string::npos) throw std::invalid_argument("an id holds no slash: use data-atlas");
        picture.atlas = option("data-atlas", std::filesystem::path(drawing.File().path).replace_extension().string());
        picture.scale = Numbers(option("data-scale", DEFAULT_SCALE), 1)[0];
        if (picture.scale <= 0) throw std::invalid_argument("data-scale must be above 0");
        if (const std::string rect = option("data-rect"); !rect.empty()) picture.rect = ParseRect(rect);
        picture.border = ParseBorder(option("data-slice"));
        // Anything but a name from ANCHORS must be two numbers, a point in the drawing's own
        // coordinates.
        if (const std::string pivot = option("data-pivot", "center"); ANCHORS.contains(pivot)) {
            picture.anchor = ANCHORS.at(pivot);
        } else {
            const auto point = Numbers(pivot, 2);
            picture.pivot = {point[0], point[1]};
        }
    } catch (const std::invalid_argument& error) {
        throw Error(picture.where, error.what());
    }
    return picture;
}

}  // namespace

std::vector<PictureSource> ListPictures(const Source& source, Job& job) {
    Drawings drawings([&](const std::filesystem::path& path) { return job.Read(path); });
    const Drawing& drawing = drawings.Open(source);
    std::vector<PictureSource> pictures;
    for (const auto& [id, element] : drawing.Pictures()) {
        PictureSource picture = ReadOptions(drawing, id, element);
        // An element with a palette of its own is expanded with that one alone, and gets no
        // versions for the file's palettes.
        const auto palettes = element.palette.empty() ? drawing.PalettesOf(element.node) : std::vector<std::string>();
        const Expanded plain = Expand(drawings, element, palettes.empty() ? element.palette : palettes.front());
        picture.markup = plain.markup;
        pictures.push_back(picture);
        if (!plain.usesPalette) continue;
        // The first palette is listed again under its own name. With palettes red and blue,
        // "knight" gives knight, knight@red and knight@blue, the first two from the same Expand
        // arguments.
        for (const std::string& palette : palettes) {
            picture.palette = palette;
            picture.markup = Expand(drawings, element, palette).markup;
            pictures.push_back(picture);
        }
    }
    return pictures;
}

}  // namespace bake
