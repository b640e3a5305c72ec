// The contact sheet of an atlas or of one SVG file, drawn from the baked pages.

#include <cairo.h>

#include <nlohmann/json.hpp>

#include "bake/frame/files.h"
#include "bake/frame/sheet.h"
#include "bake/pictures/words.h"

namespace bake {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Surface = std::shared_ptr<cairo_surface_t>;

constexpr double SHEET_WIDTH = 1600;
constexpr double GAP = 10;
constexpr double LABEL_HEIGHT = 18;
// An estimate for each byte of a name at the font size of 12; the text itself is not measured.
constexpr double LETTER_WIDTH = 6.6;
constexpr double LARGEST_SIDE = 780;  // bigger pictures are shrunk to this, times the zoom

/// One picture on the sheet.
struct Cell {
    std::string name;
    // A copy, since the cell outlives the index that it was read from.
    Json entry;
    // Shared by the cells on the same page, and freed with the last of them.
    Surface page;
    // Page pixels to a pixel of the drawing.
    double pageScale = 1;
    // Sheet pixels to a pixel of the drawing.
    double zoom = 1;
    glm::dvec2 corner;
    // On the sheet, with the zoom applied but without the label.
    glm::dvec2 size;
};

glm::dvec2 Pair(const Json& list, int first = 0) { return {list[first].get<double>(), list[first + 1].get<double>()}; }

// One matching part is enough: "bow,axe" keeps "longbow". An empty filter keeps all.
bool IsAskedFor(const std::string& name, const std::string& only) {
    const auto holds = [&](const std::string& part) { return name.find(part) != std::string::npos; };
    return only.empty() || std::ranges::any_of(svg::Split(only, ","), holds);
}

void AddCells(const Json& index, const fs::path& folder, const SheetRequest& request, std::vector<Cell>& cells) {
    // In the order of the index, because an entry names its page by number.
    std::vector<Surface> pages;
    for (const Json& page : index["pages"]) {
        const fs::path file = folder / page["file"].get<std::string>();
        pages.emplace_back(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    }
    for (const auto& [name, entry] : index["pictures"].items()) {
        if (!IsAskedFor(name, request.only)) continue;
        const glm::dvec2 size = Pair(entry["size"]);
        const double longest = std::max(size.x, size.y);
        // At a requested zoom of 1, a 1560 x 400 picture gets 780 / 1560 = 0.5 and becomes 780 x
        // 200. The second limit keeps a wide picture between the sheet's margins even when a
        // larger zoom is asked for.
        const double zoom =
            std::min(request.zoom * std::min(1.0, LARGEST_SIDE / longest), (SHEET_WIDTH - 2 * GAP) / size.x);
        cells.push_back({name, entry, pages[entry["page"]], index["scale"], zoom, {}, size * zoom});
    }
}

std::vector<Cell> FindCells(const SheetRequest& request) {
    const fs::path atlases = request.folders.output / "atlases";
    if (!fs::exists(atlases)) return {};
    std::vector<Cell> cells;
    // The set sorts the paths, as a directory is walked in no fixed order and the sheet would
    // change from run to run.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(atlases), {})) {
        if (path.extension() != ".json") continue;
        const Json index = Json::parse(ReadFile(path));
        // The slash in front of both makes whole path parts match: "knight.svg" finds
        // "units/knight.svg" but not "units/black-knight.svg".
        const bool isFile = ("/" + index["source"].get<std::string>()).ends_with("/" + request.name);
        if (isFile || path.parent_path() == atlases / request.name) AddCells(index, path.parent_path(), request, cells);
    }
    return cells;
}

/// Places the cells in rows, and gives the sheet's height.
double LayOut(std::vector<Cell>& cells) {
    glm::dvec2 pen(GAP);
    double rowHeight = 0;
    for (Cell& cell : cells) {
        // A long name widens the cell's place, so that it does not run into the next label.
        const double width = std::max(cell.size.x, cell.name.size() * LETTER_WIDTH);
        // The exchange gives the height of the finished row and starts the new one at 0. If the
        // very first cell is too wide, the height is still 0 and the pen stays where it is.
        if (pen.x + width + GAP > SHEET_WIDTH) pen = {GAP, pen.y + std::exchange(rowHeight, 0)};
        cell.corner = pen;
        pen.x += width + GAP;
        rowHeight = std::max(rowHeight, cell.size.y + LABEL_HEIGHT + GAP);
    }
    return pen.y + rowHeight;
}

void DrawPicture(cairo_t* canvas, const Cell& cell) {
    const glm::dvec2 trim = Pair(cell.entry.value("trim", Json{0, 0}));
    const glm::dvec2 onPage = Pair(cell.entry["rect"]);
    const glm::dvec2 pixels = Pair(cell.entry["rect"], 2);
    cairo_save(canvas);
    // From here one unit is one page pixel: with a page scale of 2 and a zoom of 0.5, it covers a
    // quarter of a sheet pixel.
    cairo_scale(canvas, cell.zoom / cell.pageScale, cell.zoom / cell.pageScale);
    // Moves the page so that the picture's corner on it lands at trim: with trim 10 and a page
    // corner at 104 the shift is -94. The rectangle below then keeps the neighbours on the page
    // out.
    cairo_set_source_surface(canvas, cell.page.get(), trim.x - onPage.x, trim.y - onPage.y);
    cairo_rectangle(canvas, trim.x, trim.y, pixels.x, pixels.y);
    cairo_fill(canvas);
    cairo_restore(canvas);
}

void DrawCell(cairo_t* canvas, const Cell& cell) {
    // Translations add up, so each cell starts again from the sheet's own origin.
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, std::round(cell.corner.x), std::round(cell.corner.y));
    // This backdrop covers the full size, which makes trimmed clear margins visible.
    cairo_set_source_rgb(canvas, 0.80, 0.84, 0.87);
    cairo_rectangle(canvas, 0, 0, cell.size.x, cell.size.y);
    cairo_fill(canvas);
    DrawPicture(canvas, cell);

    cairo_set_source_rgb(canvas, 0.15, 0.12, 0.2);
    cairo_move_to(canvas, 0, cell.size.y + LABEL_HEIGHT - 4);
    cairo_show_text(canvas, cell.name.c_str());

    const glm::dvec2 pivot = Pair(cell.entry["pivot"]);
    // Only a pivot that is off centre and within the picture gets a mark.
    if (pivot == glm::dvec2(0.5) || pivot != glm::clamp(pivot, 0.0, 1.0)) return;
    cairo_set_source_rgba(canvas, 1, 0, 0, 0.7);
    // The entry's pivot counts y from the bottom, while cairo counts it from the top.
    cairo_rectangle(canvas, pivot.x * cell.size.x - 1.5, (1 - pivot.y) * cell.size.y - 1.5, 3, 3);
    cairo_fill(canvas);
}

bool DrawSheet(const SheetRequest& request) {
    std::vector<Cell> cells = FindCells(request);
    if (cells.empty()) return false;
    // The layout must come first, as it sets the cells' corners and the height that the surface
    // needs.
    const int height = static_cast<int>(LayOut(cells));
    const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
    cairo_set_source_rgb(canvas.get(), 0.84, 0.88, 0.90);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 12);
    for (const Cell& cell : cells) DrawCell(canvas.get(), cell);
    if (cairo_surface_write_to_png(sheet.get(), request.file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + request.file.string());
    }
    return true;
}

// DrawSheet is reached only through this registration, which runs as the program's globals are set
// up.
const bool registered = RegisterSheet(DrawSheet);

}  // namespace

}  // namespace bake
