// The contact sheet of a skeleton: its skins, and a filmstrip of each animation.

#include <cairo.h>

#include "bake/frame/files.h"
#include "bake/frame/sheet.h"
#include "bake/pictures/words.h"
#include "bake/skeletons/baked_art.h"
#include "engine/skeleton/pose.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using engine::Affine;
using engine::Pose;
using engine::Rect;
using engine::SkeletonData;
using engine::Vec2;
using Surface = std::shared_ptr<cairo_surface_t>;

constexpr float SHEET_WIDTH = 1600;
constexpr float LABEL_HEIGHT = 18;
constexpr float MARGIN = 6;
// Both the number of moments filmed from an animation and the number of cells across the sheet at
// a zoom of 1.
constexpr int FRAMES = 10;
constexpr size_t MOST_ROWS = 90;

/// One pose on the sheet.
struct Frame {
    std::string label;
    std::vector<Pose::Piece> pieces;
};

/// Frames that share a scale and an origin.
struct Strip {
    std::vector<Frame> frames;
    Rect bounds{};    // in units, round all frames and the origin
    float scale = 1;  // sheet pixels a unit
    Vec2 cell{};

    // The small addition keeps a quotient that rounding left just under a whole number from losing
    // a column. A cell 320 wide gives 5 columns.
    int Columns() const { return std::max(1, static_cast<int>(SHEET_WIDTH / cell.x + 0.01f)); }
    // The rows are rounded up: 10 frames in 4 columns take 3 rows.
    float Height() const { return cell.y * static_cast<float>((std::ssize(frames) + Columns() - 1) / Columns()); }
};

/// The file of the skeleton with that name, or else of the only one whose name holds it.
std::optional<fs::path> FindSkeleton(const SheetRequest& request) {
    const fs::path folder = request.folders.output / "skeletons";
    // An exact name wins at once, even if other names contain it too.
    if (const fs::path exact = request.folders.output / SkeletonData::FileOf(request.name); fs::exists(exact))
        return exact;
    std::vector<std::string> matches;
    std::error_code noSkeletons;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, noSkeletons)) {
        // The name keeps its folders, such as "cats/cat", so part of a folder's name matches as
        // well.
        const std::string name = file.lexically_relative(folder).replace_extension().generic_string();
        if (file.extension() == ".bin" && name.find(request.name) != std::string::npos) matches.push_back(name);
    }
    if (matches.size() > 1) throw std::runtime_error(fmt::format("Which one? {}", fmt::join(matches, ", ")));
    if (matches.empty()) return std::nullopt;
    return request.folders.output / SkeletonData::FileOf(matches.front());
}

// Draws one skeleton's sheet. The constructor loads the pictures and settles the skin and the
// outfits; Write then poses every frame, fits each strip to its cells and paints the strips from
// top to bottom.
class SkeletonSheet {
public:
    SkeletonSheet(const SheetRequest& request, SkeletonData data)
        : _request(request), _data(std::move(data)), _setup(engine::PartSetup::AtRest(_data)) {
        const fs::path& output = request.folders.output;
        for (const auto& [drawing, pictures] : ReadBakedArt(output, AtlasIndexes(output))) {
            // The pictures are copied, as the map they come from lives only as long as this loop.
            for (const BakedPicture& picture : pictures) _pictures[picture.FullName()] = picture;
        }
        if (!request.skin.empty()) _skin = Require(_data.FindSkin(request.skin), request.skin);
        // Outfits are parted by ";". The first dresses every strip; several also make a strip of one frame each.
        for (const std::string& outfit : svg::Split(request.attach, ";")) _outfits.push_back(Dressed(outfit));
        // Replaced only after the loop, because Dressed starts from _setup: each outfit is put on
        // the parts at rest, not on top of the outfit before.
        if (!_outfits.empty()) _setup = _outfits.front().second;
    }

    void Write() {
        // All frames are posed and measured before anything is painted, because the image has to
        // be created at its full height.
        const std::vector<Strip> strips = MakeStrips();
        float height = 0;
        for (const Strip& strip : strips) height += strip.Height();

        const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, SHEET_WIDTH, static_cast<int>(height)),
                            cairo_surface_destroy);
        const std::shared_ptr<cairo_t> canvas(cairo_create(sheet.get()), cairo_destroy);
        // Borrowed from the local owner above, so the drawing methods may run only while Write
        // does.
        _canvas = canvas.get();
        cairo_select_font_face(_canvas, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(_canvas, 13);
        float top = 0;
        for (size_t index = 0; index < strips.size(); ++index) {
            cairo_set_source_rgb(_canvas, index % 2 == 0 ? 0.87 : 0.81, 0.90, 0.90);
            // Each background reaches down the full height of the sheet, and the next strip paints
            // over what lies below its own top.
            cairo_rectangle(_canvas, 0, top, SHEET_WIDTH, height);
            cairo_fill(_canvas);
            DrawStrip(strips[index], top);
            top += strips[index].Height();
        }
        if (cairo_surface_write_to_png(sheet.get(), _request.file.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + _request.file.string());
        }
    }

private:
    int Require(int index, const std::string& name) const {
        if (index == SkeletonData::NONE) throw std::runtime_error(fmt::format("{} has no \"{}\"", _data.name, name));
        return index;
    }

    /// "hair=hair_3,neck=neck_1"; "slot=" empties the slot, as an empty name does in the game.
    std::pair<std::string, std::vector<engine::PartSetup>> Dressed(const std::string& outfit) const {
        std::pair<std::string, std::vector<engine::PartSetup>> dressed{"", _setup};
        for (const std::string& pair : svg::Split(outfit, ",")) {
            const std::string slot = pair.substr(0, pair.find('='));
            // Without a "=", find gives npos and adding 1 wraps to 0, so the whole word is both
            // slot and picture: "hat" means "hat=hat".
            const std::string picture = pair.substr(pair.find('=') + 1);
            dressed.second[Require(_data.FindPart(slot), slot)].attachment =
                picture.empty() ? SkeletonData::NONE : Require(_data.FindAttachment(picture), picture);
            // The outfit is labelled with the first picture it names; emptied slots give no label.
            if (dressed.first.empty()) dressed.first = picture;
        }
        return dressed;
    }

    bool IsAskedFor(const std::string& animation) const {
        // The names asked for are beginnings: "walk" also brings "walk_fast".
        const auto begins = [&](const std::string& start) { return animation.starts_with(start); };
        return _request.only.empty() || std::ranges::any_of(svg::Split(_request.only, ","), begins);
    }

    std::vector<Strip> MakeStrips() const {
        std::vector<Strip> strips;
        if (_request.only.empty() || IsAskedFor("skins")) strips.push_back(Fitted(SkinFrames()));
        // A single outfit already dresses the other strips, so it gets no strip of its own.
        if (_outfits.size() > 1 && IsAskedFor("outfits")) strips.push_back(Fitted(OutfitFrames()));
        for (const engine::Animation& animation : _data.animations) {
            if (IsAskedFor(animation.name)) strips.push_back(Fitted(Film(animation)));
        }
        if (strips.empty()) throw std::runtime_error(fmt::format("No animation begins with \"{}\".", _request.only));
        if (strips.size() > MOST_ROWS)
            throw std::runtime_error("Too many animations for one sheet: choose with --only.");
        return strips;
    }

    Frame Shoot(std::string label, int skin, const engine::PoseLayer& layer) const {
        return Shoot(std::move(label), skin, layer, _setup);
    }

    Frame Shoot(std::string label, int skin, const engine::PoseLayer& layer,
                std::span<const engine::PartSetup> setup) const {
        // Begin sets the parts up, the track lays the animation over them, and Finish comes before
        // the pieces are read. The pieces are copied into the frame because the pose ends with
        // this call.
        Pose pose;
        pose.Begin(_data, setup);
        pose.ApplyTrack({&layer, 1});
        pose.Finish(skin, 0);
        return {std::move(label), {pose.Pieces().begin(), pose.Pieces().end()}};
    }

    std::vector<Frame> SkinFrames() const {
        // A skeleton without skins still gets one frame, labelled with its own name.
        if (_data.skins.empty()) return {Shoot(_data.name, 0, {})};
        std::vector<Frame> frames;
        for (int skin = 0; skin < std::ssize(_data.skins); ++skin) frames.push_back(Shoot(_data.skins[skin], skin, {}));
        return frames;
    }

    std::vector<Frame> OutfitFrames() const {
        std::vector<Frame> frames;
        for (const auto& [label, setup] : _outfits) frames.push_back(Shoot(label, _skin, {}, setup));
        return frames;
    }

    std::vector<Frame> Film(const engine::Animation& animation) const {
        std::vector<Frame> frames;
        for (int index = 0; index < FRAMES; ++index) {
            // Dividing by one less than the count puts the last frame right at the end: 1.8 s
            // gives frames .2 s apart, from 0 to 1.8.
            const float time = animation.duration * static_cast<float>(index) / (FRAMES - 1);
            std::string label = index == 0 ? animation.name : fmt::format("{:.2f}", time);
            for (const auto& cue : animation.events) {
                // An event is marked on the frame nearest to it: at .45 s of 1.8 s it comes to
                // 2.25, so frame 2 carries it.
                if (std::lround(cue.time / animation.duration * (FRAMES - 1)) == index) label += " !" + cue.name;
            }
            frames.push_back(Shoot(label, _skin, {&animation, time}));
        }
        return frames;
    }

    /// From a picture's page into the skeleton's space.
    static Affine FromPage(const Pose::Piece& piece, const BakedPicture& picture) {
        const Vec2 unit = Vec2(1, -1) / (picture.pageScale * engine::PIXELS_PER_UNIT);
        // Moves the page's pivot to the piece's origin, then turns page pixels into units and
        // flips y, which runs down on the page.
        return piece.matrix * Affine::Of(-picture.pagePivot * unit, 0, unit);
    }

    Strip Fitted(std::vector<Frame> frames) const {
        Strip strip{std::move(frames)};
        for (const Frame& frame : strip.frames) {
            for (const Pose::Piece& piece : frame.pieces) {
                // Throws if a skeleton shows a picture that is not in the atlas indexes.
                const BakedPicture& picture = _pictures.at(piece.look->pictureName);
                const Rect onPage{picture.pageCorner, picture.pageCorner + picture.pageSize};
                strip.bounds = strip.bounds.Union(FromPage(piece, picture) * onPage);
            }
        }
        const float width = std::min(SHEET_WIDTH, SHEET_WIDTH / FRAMES * static_cast<float>(_request.zoom));
        // The least size keeps the divisions below from failing when the frames hold no pieces.
        const Vec2 size = glm::max(strip.bounds.Size(), Vec2(0.01f));
        // Fits the width, but lets no drawing grow taller than one and a half times its cell's
        // width. At a width of 160, a size of 2 by 4 allows 77 and 60, so the scale is 60 and the
        // cell 264 high.
        strip.scale = std::min((width - MARGIN) / size.x, 1.5f * width / size.y);
        // Whole heights let each strip start on a whole pixel, and the sum loses nothing when it
        // is cut to an integer.
        strip.cell = {width, std::ceil(size.y * strip.scale + LABEL_HEIGHT + MARGIN)};
        return strip;
    }

    void DrawStrip(const Strip& strip, float top) {
        for (int index = 0; index < std::ssize(strip.frames); ++index) {
            const Vec2 corner = Vec2(index % strip.Columns(), index / strip.Columns()) * strip.cell + Vec2(0, top);
            // The bounds are centred across the cell, with their top just under the label. All
            // frames of a strip share them, so movement shows from cell to cell.
            const Vec2 origin = corner + Vec2(strip.cell.x / 2 - strip.bounds.Center().x * strip.scale,
                                              LABEL_HEIGHT + strip.bounds.max.y * strip.scale);
            const Affine toSheet = Affine::Of(origin, 0, {strip.scale, -strip.scale});
            for (const Pose::Piece& piece : strip.frames[index].pieces) DrawPiece(piece, toSheet);

            // A small cross marks the skeleton's origin; it is drawn after the pieces so that they
            // cannot cover it.
            cairo_set_source_rgba(_canvas, 0.15, 0.12, 0.2, 0.8);
            cairo_rectangle(_canvas, origin.x - 4, origin.y - 0.5, 8, 1);
            cairo_rectangle(_canvas, origin.x - 0.5, origin.y - 4, 1, 8);
            cairo_fill(_canvas);
            cairo_move_to(_canvas, corner.x + MARGIN, corner.y + LABEL_HEIGHT - 4);
            cairo_show_text(_canvas, strip.frames[index].label.c_str());
            // Showing text leaves a current point behind, which is cleared before the next shape.
            cairo_new_path(_canvas);
        }
    }

    void DrawPiece(const Pose::Piece& piece, const Affine& toSheet) {
        const BakedPicture& picture = _pictures.at(piece.look->pictureName);
        const Affine m = toSheet * FromPage(piece, picture);
        if (std::abs(m.Determinant()) < 1e-5f) return;  // cairo gives up for good on a matrix without an inverse
        const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
        cairo_save(_canvas);
        cairo_set_matrix(_canvas, &matrix);
        const Surface cutout = Tinted(picture, piece.color);
        // The cutout is put back at its corner of the page, because the matrix expects page
        // coordinates.
        cairo_set_source_surface(_canvas, cutout.get(), picture.pageCorner.x, picture.pageCorner.y);
        // The opacity is applied here, as Tinted uses only the red, green and blue of the colour.
        cairo_paint_with_alpha(_canvas, piece.color.a);
        cairo_restore(_canvas);
    }

    Surface Tinted(const BakedPicture& picture, const engine::Color& tint) {
        // Each page is loaded from disk once and kept, since many pieces share it.
        Surface& page = _pages[picture.page];
        if (!page) page = Surface(cairo_image_surface_create_from_png(picture.page.c_str()), cairo_surface_destroy);
        const glm::ivec2 size = picture.pageSize;
        // A surface of the picture's own size keeps its neighbours on the page out of the drawing.
        const Surface cutout(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
        const std::shared_ptr<cairo_t> pen(cairo_create(cutout.get()), cairo_destroy);
        cairo_set_source_surface(pen.get(), page.get(), -picture.pageCorner.x, -picture.pageCorner.y);
        cairo_paint(pen.get());
        if (tint.WithAlpha(1) == engine::Color::White()) return cutout;
        cairo_set_operator(pen.get(), CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(pen.get(), tint.r, tint.g, tint.b);
        // The page's own alpha serves as the mask. Without it, the colour would also fill the
        // transparent pixels round the picture.
        cairo_mask_surface(pen.get(), page.get(), -picture.pageCorner.x, -picture.pageCorner.y);
        return cutout;
    }

    const SheetRequest& _request;
    // Declared before _setup, which is initialised from it; members are initialised in this order.
    SkeletonData _data;
    std::vector<engine::PartSetup> _setup;
    std::vector<std::pair<std::string, std::vector<engine::PartSetup>>> _outfits;
    int _skin = 0;
    std::map<std::string, BakedPicture> _pictures;
    std::map<fs::path, Surface> _pages;
    cairo_t* _canvas = nullptr;
};

// False means that no skeleton fits the name. A name that fits several throws instead.
bool DrawSkeletonSheet(const SheetRequest& request) {
    const auto file = FindSkeleton(request);
    if (file) SkeletonSheet(request, SkeletonData::FromBytes(ReadFile(*file))).Write();
    return file.has_value();
}

// The constant exists for its initialiser, which registers the sheet when the program starts.
const bool registered = RegisterSheet(DrawSkeletonSheet);

}  // namespace
}  // namespace bake
