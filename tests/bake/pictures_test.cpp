/*
 * Bakes small SVG drawings into an atlas and checks the result through its index and the pixels of
 * its pages. Draw writes the drawing under test, which shares colours and a square with
 * shared.svg; Errors then bakes, and only after that can Index, Entry and Pixel read anything.
 * Points are given from a picture's pivot, so the tests do not depend on where the packer puts it.
 * The last test checks the messages for faulty drawings instead.
 */
#include <cairo.h>

#include "bake/bake_fixture.h"

namespace bake {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

// Alpha, red, green and blue from the highest byte down, as cairo holds a pixel in memory. A fully
// transparent pixel reads as 0.
constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t GREEN = 0xff00ff00;
constexpr std::uint32_t BLUE = 0xff0000ff;

class BakePicturesTest : public BakeFixture {
protected:
    void SetUp() override {
        // A colour may have a second value for the outline: class="red" fills red and outlines
        // blue, while fill="red" takes the first value alone.
        Put("shared.svg", R"(<svg><colors red="#f00 #00f" green="#0f0" blue="#00f"/>
            <defs><rect id="square" x="-50" y="-50" width="100" height="100"/></defs></svg>)");
    }

    void Draw(const std::string& content) { Put("a.svg", R"(<svg data-scale="1">)" + content + "</svg>"); }

    json Index() const { return json::parse(Baked("atlases/a/a@1.json")); }
    json Entry(const std::string& name) const { return Index()["pictures"].at(name); }

    /// The baked pixel at a point from the picture's pivot, y down.
    std::uint32_t Pixel(const std::string& name, int x, int y) const {
        const json entry = Entry(name);
        const json trim = entry.value("trim", json{0, 0});
        // Goes from the pivot to the corner of the untrimmed picture, takes off what was trimmed
        // and adds the place on the page. With a size of 100 by 100 and a pivot of 0.5 0.5, the
        // point (10, 20) is 60 right and 70 down from that corner. The pivot's height is counted
        // from the bottom, hence the 1 minus.
        x += std::lround(double(entry["pivot"][0]) * double(entry["size"][0])) + int(entry["rect"][0]) - int(trim[0]);
        y += std::lround((1 - double(entry["pivot"][1])) * double(entry["size"][1])) + int(entry["rect"][1]) -
             int(trim[1]);
        const auto path =
            folders.output / "atlases/a" / Index()["pages"][int(entry["page"])]["file"].get<std::string>();
        const std::shared_ptr<cairo_surface_t> page(cairo_image_surface_create_from_png(path.c_str()),
                                                    cairo_surface_destroy);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(page.get()));
        // Cairo's rows of 32-bit pixels have no gap at the end, so the width serves as the step
        // from row to row.
        return pixels[y * cairo_image_surface_get_width(page.get()) + x];
    }
};

TEST_F(BakePicturesTest, TrimsKeepsPivotsAndPadsTilesWithTheirOwnEdge) {
    Draw(
        R"(<g id="far" data-pivot="500 -300" display="none"><rect fill="red" x="500" y="-320" width="40" height="20"/></g>
        <g id="tile" data-rect="20 20" data-slice="2 3"><use href="#square" fill="green"/></g>
        <g id="icon" data-rect="100 100"><rect fill="blue" x="10" y="20" width="10" height="10"/></g>
        <g id="wall" data-rect="3000 10"><use href="#square" fill="blue" size="3000"/></g>)");
    ASSERT_EQ(Errors(), "");
    // The 40 by 20 rectangle gains a pixel on each side. Its pivot is its lower left corner, so
    // the pixel above and right of that is red, and those left of it or below it are empty.
    EXPECT_EQ(Entry("far")["size"], json({42, 22}));
    EXPECT_EQ(Pixel("far", 0, -1), RED);
    EXPECT_EQ(Pixel("far", -1, -1), 0);
    EXPECT_EQ(Pixel("far", 0, 0), 0);

    EXPECT_EQ(Entry("tile")["border"], json({2, 3, 2, 3}));
    // The tile reaches from -10 to 9, so these two points lie 4 pixels outside it, in the padding
    // that repeats its edge.
    EXPECT_EQ(Pixel("tile", -14, -14), GREEN);
    EXPECT_EQ(Pixel("tile", 13, 13), GREEN);

    // The size stays that of data-rect, while the stored part is only the 10 pixels drawn and one
    // more on either side.
    EXPECT_EQ(Entry("icon")["size"], json({100, 100}));
    EXPECT_EQ(Entry("icon")["rect"][2], 12);
    EXPECT_EQ(Pixel("icon", 10, 20), BLUE);
    EXPECT_NE(Entry("wall")["page"], Entry("icon")["page"]);
}

TEST_F(BakePicturesTest, ShorthandsPlaceColourAndClip) {
    Draw(R"(<g id="sized"><use href="#square" class="red" size="20"/></g>
        <g id="row" data-pivot="0 0"><circle fill="red|green" repeat="3 20 0" at="10 0" r="5" mirror="0"/></g>
        <g id="one|two"><circle class="red" r="20"><use href="#square" fill="green|red"/></circle></g>
        <clipPath id="window"><use href="#square" at="30 0" size="20"/></clipPath>
        <g id="seen" data-pivot="0 0"><g at="0 90" clip-path="url(#window) "><use href="#square" fill="red"/></g></g>
        <g id="blob"><g class="red" outline="merged"><circle at="-10 0, 10 0" r="20"/></g></g>)");
    ASSERT_EQ(Errors(), "");
    // The scaled square ends at 10 and its outline covers 8 to 12. The row has circles at 10, 30
    // and 50 in turns of red and green, and the mirror puts the third at -50. In "blob" the second
    // circle's edge runs through -10, which stays red because the outline is merged. The window of
    // "seen" moves with its group, so its corner is at 20, 80.
    const std::tuple<std::string, int, int, std::uint32_t> cases[] = {
        {"sized", 7, 0, RED},  {"sized", 8, 0, BLUE}, {"sized", 11, 0, BLUE},  // the outline is still 4 wide
        {"row", 10, 0, RED},   {"row", 30, 0, GREEN}, {"row", -50, 0, RED},   {"one", 0, 0, GREEN},
        {"two", 0, 0, RED},    {"one", 19, 0, BLUE},  {"one", 19, 19, 0},     {"blob", -10, 0, RED},
        {"blob", 31, 0, BLUE}, {"seen", 20, 80, RED}, {"seen", 19, 80, 0},
    };
    for (const auto& [name, x, y, color] : cases) EXPECT_EQ(Pixel(name, x, y), color) << name << " " << x << " " << y;
}

TEST_F(BakePicturesTest, PalettesMultiplyOnlyThePicturesThatUseThemAlsoAcrossFiles) {
    const auto putCats = [&](const std::string& mint) {
        Put("cats/b.svg", R"(<svg><palette id="berry" fur="red"/><palette id="mint" fur=")" + mint +
                              R"("/><g id="body"><circle fill="fur" r="9"/></g></svg>)");
    };
    putCats("green");
    Draw(R"(<palette id="mint"/><palette id="berry"/>
        <g id="body"><use href="cats/b.svg#body"/></g>
        <g id="cat_{palette}"><use href="#body"/></g>
        <g id="chosen"><use href="cats/b.svg#body" palette="berry"/></g>
        <g id="square"><use href="#square" fill="blue"/></g>)");
    ASSERT_EQ(Errors(), "");
    // The plain name gets the palette that a.svg lists first, here mint. A picture with {palette}
    // in its name has no plain version, and one that fixes its palette is baked once.
    const std::map<std::string, std::uint32_t> expected = {
        {"body", GREEN},    {"body@mint", GREEN}, {"body@berry", RED}, {"cat_mint", GREEN},
        {"cat_berry", RED}, {"chosen", RED},      {"square", BLUE},
    };
    // The count shows that "square", which uses no palette colour, was not multiplied.
    EXPECT_EQ(Index()["pictures"].size(), expected.size());
    for (const auto& [name, color] : expected) EXPECT_EQ(Pixel(name, 0, 0), color) << name;

    // Only the other file changes here, so a.svg has to be baked again because it uses something
    // from there.
    putCats("blue");
    ASSERT_EQ(Errors(), "");
    EXPECT_EQ(Pixel("cat_mint", 0, 0), BLUE);
}

TEST_F(BakePicturesTest, MistakesAreNamedWithTheirLine) {
    // Sits in the same atlas as a.svg, so the last case can clash with its "taken".
    Put("0.svg", R"(<svg data-atlas="a"><g id="taken"><use href="#square" fill="red"/></g></svg>)");
    const std::pair<std::string, std::string> cases[] = {
        {R"(<g id="p"><circle class="rde" r="5"/></g>)", "rde"},
        {R"(<g id="p"><circle fill="red-drak" r="5"/></g>)", "red-drak"},
        {R"(<g id="p"><use href="#nothing"/></g>)", "#nothing"},
        {R"(<g id="p"><use href="gone.svg#p"/></g>)", "gone.svg"},
        {R"(<g id="p"><use href="#p"/></g>)", "uses itself"},
        {R"(<g id="p" data-pivot="1"/>)", "2 number"},
        {R"(<g id="p"/>)", "draws nothing"},
        {R"(<g><circle r="5"/></g>)", "never be drawn"},
        {R"(<g id="p"></p>)", "mismatch"},
        {R"(<g id="taken"><circle fill="red" r="5"/></g>)", "assets/0.svg:1"},
    };
    for (const auto& [content, reason] : cases) {
        // Each drawing replaces the one before in a.svg, so nothing has to be removed between the
        // cases.
        Draw("\n" + content);
        EXPECT_THAT(Errors(), AllOf(StartsWith("assets/a.svg:2: "), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace bake
