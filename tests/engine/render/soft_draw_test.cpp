/*
 * Draws the same scenes with the OpenGL ES device and with the in-memory drawing code and compares
 * the results pixel by pixel. A scene is a list of passes; quads are appended to a pass's vertices
 * and a batch's indices, then the fixture draws the scene both ways and counts how far the pixels
 * lie apart. Further tests need no device: they check triangle coverage and hidden depths against
 * plain reckoning, and the eight-at-a-time span code against the one-at-a-time code. The disabled
 * tests at the end print timings instead of checking them.
 */
#include "engine/render/soft/soft_draw.h"
#include "engine/render/soft/soft_span.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/picture.h"
#include "support/child_process.h"
#include "support/offscreen_drawing.h"

using namespace engine;

namespace {

/// Lumpy colours with sharp steps, some of them see-through.
TexturePtr BusyTexture(int width, int height, std::uint32_t seed, bool seeThrough) {
    // The fixed seed gives the same page on each run, so a failure can be repeated. An opaque page
    // takes three numbers a texel and a see-through one four, so the same seed gives the two kinds
    // different colours. Colours are drawn apart from alpha, so a channel may be larger than its
    // texel's alpha.
    std::mt19937 random(seed);
    TexturePtr texture = Texture::Create(width, height);
    std::uniform_int_distribution<int> byte(0, 255);
    for (Pixel& p : texture->EditPixels()) {
        p = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
             static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(seeThrough ? byte(random) : 255)};
    }
    return texture;
}

// The map is keyed by bare pointers that own nothing; the pages are kept alive by the batches and
// by global or static variables. DrawSoftly looks pages up with at(), which throws for a missing
// one, so a builder must enter each page it uses, except the white one of plain batches. One flag
// a page means that a page is drawn with mipmaps throughout a scene or not at all.
struct Scene {
    int width = 0, height = 0;
    std::vector<RenderPass> passes;
    std::map<const Texture*, bool> mipmapped;  // pages and whether they are drawn small
};

/// Adds a rectangle of a page, turned about its centre.
/// Each quad lies in front of those before it in the pass.
void AddQuad(RenderPass& pass, Batch& batch, const Rect& world, const Rect& uv, Pixel color, std::uint8_t page = 0,
             float degrees = 0) {
    // Indices count from the start of the pass's vertices, not the batch's, so a batch only makes
    // sense with the pass it was filled for. The depth comes from the same count: the first quad
    // starts at vertex 0 and gets depth 1, the next starts at 4 and gets 2. That holds while quads
    // of four vertices are all that a pass contains.
    const auto start = static_cast<std::uint32_t>(pass.vertices.size());
    const auto depth = static_cast<std::uint16_t>(start / 4 + 1);
    const Vec2 centre = world.Center();
    const std::array<Vec2, 4> corners{world.min, Vec2(world.max.x, world.min.y), world.max,
                                      Vec2(world.min.x, world.max.y)};
    // The texture corners go round in the same order as the world corners, so corner i of one
    // belongs to corner i of the other. Only the world corners are turned, which turns the picture
    // along with its quad.
    const std::array<Vec2, 4> uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    for (int i = 0; i < 4; ++i) {
        pass.vertices.push_back({centre + Rotated(corners[i] - centre, degrees), uvs[i], color, page, depth});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The first ends at corner 2 and
    // the second at corner 0, which matters where something is taken from a triangle's last
    // corner, as the page number is.
    for (const int i : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(start + i);
}

// The clip reaches a million units to each side, far beyond the scenes built here, so it cuts
// nothing until a test sets a narrower one.
Batch PageBatch(std::initializer_list<TexturePtr> pages, bool shrunk) {
    Batch batch;
    for (const TexturePtr& page : pages) batch.pages.push_back({page, shrunk, true});
    batch.clip = {{-1e6f, -1e6f}, {1e6f, 1e6f}};
    return batch;
}

class SoftDrawTest : public testing::Test {
protected:
    // A fatal failure inside Open() returns from Open() alone, so it has to be looked for here
    // before a device is made without a context. GoogleTest calls TearDown even then, which is why
    // resetting an empty _device there must be harmless.
    void SetUp() override {
        _context.Open();
        if (HasFatalFailure()) return;
        _device = MakeGlesDevice();
    }

    // The device goes first, while the context that it was made in is still open, so that whatever
    // it releases on destruction can still reach OpenGL.
    void TearDown() override {
        _device.reset();
        _context.Close();
    }

    /// What the device draws, read back premultiplied.
    std::vector<Pixel> DrawWithDevice(const Scene& scene) {
        // The target has to live until the pixels are read, since glReadPixels reads the
        // framebuffer that is bound. It waits for the drawing to finish and puts the bottom row
        // first, so row y here is compared with row y of the soft target.
        const OffscreenTarget target(scene.width, scene.height);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);
        _device->DrawToWindow(scene.passes);
        std::vector<Pixel> pixels(static_cast<std::size_t>(scene.width) * scene.height);
        glReadPixels(0, 0, scene.width, scene.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    /// In bands of rows, one after another, as threads would draw them.
    static soft::Target DrawSoftly(const Scene& scene, std::vector<std::uint8_t>* counts = nullptr, int bands = 1) {
        // The calls below keep pointers into these pages, so the map must outlive the drawing. It
        // is built once and shared by the bands, which only read from it.
        std::map<const Texture*, std::unique_ptr<DevicePage>> pages;
        for (const auto& [texture, mipmapped] : scene.mipmapped) {
            pages[texture] = std::make_unique<DevicePage>(*texture, mipmapped);
        }
        soft::Target target(scene.width, scene.height);
        for (int part = 0; part < bands; ++part) {
            // One band's end is computed just as the next one's start, so no row is missed or
            // drawn twice even when the height does not divide evenly. With 240 rows and 5 bands
            // they start at 0, 48, 96, 144 and 192.
            const soft::Band band{scene.height * part / bands, scene.height * (part + 1) / bands};
            // The whole target is cleared, not just a viewport, because a pass may cover only part
            // of it and the rest is compared too.
            soft::Clear(target, {{0, 0}, {static_cast<float>(scene.width), static_cast<float>(scene.height)}},
                        Color::Black(), band);
            soft::ClearStencil(target, band);
            // The stencil is cleared once before the passes, so bits written by one pass can still
            // be tested in the next. Depth is cleared for each pass instead, because AddQuad
            // starts again from depth 1 in a new pass, and depths left over from an earlier one
            // would hide its pictures.
            for (const RenderPass& pass : scene.passes) {
                if (pass.clear) soft::Clear(target, pass.viewport, *pass.clear, band);
                soft::ClearDepth(target, pass.viewport, band);
                for (const Drawn& drawn : DrawingOrder(pass)) {
                    const Batch& batch = pass.batches[drawn.batch];
                    soft::Call call{.pass = &pass,
                                    .batch = &batch,
                                    .testsDepth = drawn.testsDepth,
                                    .writesDepth = drawn.writesDepth,
                                    .isBackwards = drawn.isBackwards};
                    // A plain batch is known by holding just the white picture's own texture,
                    // compared by pointer. It gets no page, and must not be looked up, because the
                    // scene's map does not list the white texture.
                    call.isPlain = batch.pages.size() == 1 && batch.pages[0].texture == Picture::White().Data().texture;
                    for (std::size_t i = 0; i < batch.pages.size(); ++i) {
                        call.pages[i] = call.isPlain ? nullptr : &pages.at(batch.pages[i].texture.get())->page;
                    }
                    // Counting goes through the same clears, bands and drawing order as drawing
                    // does, so the counts belong to the very calls that would make the picture.
                    // The caller provides a zeroed counter for each pixel of the target.
                    if (counts) {
                        soft::Count(target, call, band, *counts);
                    } else {
                        soft::Draw(target, call, band);
                    }
                }
            }
        }
        return target;
    }

    // The two figures do not overlap: a pixel 3 off is counted in faraway and leaves worst as it
    // was, so worst is never above 2. A test therefore has to check both, since worst alone would
    // look fine with a picture that is entirely wrong.
    struct Difference {
        int worst = 0;    // in any channel of any pixel
        int faraway = 0;  // pixels more than 2 off in some channel
    };

    /// After logging the first pixels that differ.
    Difference Compare(const std::string& name, const Scene& scene) {
        const std::vector<Pixel> expected = DrawWithDevice(scene);
        const soft::Target drawn = DrawSoftly(scene);
        int worst = 0, off = 0, shown = 0, faraway = 0;
        for (int y = 0; y < scene.height; ++y) {
            for (int x = 0; x < scene.width; ++x) {
                const Pixel e = expected[y * scene.width + x], d = drawn.color[y * scene.width + x];
                const int difference =
                    std::max({std::abs(e.r - d.r), std::abs(e.g - d.g), std::abs(e.b - d.b), std::abs(e.a - d.a)});
                if (difference > 2) {
                    ++faraway;
                } else {
                    worst = std::max(worst, difference);
                }
                if (difference == 0) continue;
                ++off;
                // The counter goes up for each differing pixel, printed or not. The first 12 are
                // printed whatever their size; after that only those more than 2 off, up to the
                // 39th differing pixel, which keeps the log short when a whole picture is wrong.
                if (shown++ < 12 || (difference > 2 && shown < 40)) {
                    fmt::print("  {} ({}, {}): device {} {} {} {}, ours {} {} {} {}\n", name, x, y, e.r, e.g, e.b, e.a,
                               d.r, d.g, d.b, d.a);
                }
            }
        }
        fmt::print("{}: {} pixels off of {}, worst {}, {} more than 2 off\n", name, off, scene.width * scene.height,
                   worst, faraway);
        return {worst, faraway};
    }

    /// The median processor time of this thread for drawing the scene with the device, once its pages are copied.
    /// With LP_NUM_THREADS=0 the software renderer draws on this thread.
    double TimeDevice(const Scene& scene, const std::function<double()>& clock) {
        const OffscreenTarget target(scene.width, scene.height);
        std::vector<double> times;
        // The first of the 16 runs is left out because it also pays for copying the pages to the
        // device. That leaves 15 times, whose median is at index 7 after sorting. Without glFinish
        // the clock could stop while commands are still waiting to be carried out.
        for (int i = 0; i < 16; ++i) {
            const double start = clock();
            _device->DrawToWindow(scene.passes);
            glFinish();
            if (i > 0) times.push_back(clock() - start);
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    // Goes through the device's own count for the same passes, so that it can be compared with the
    // sum of what DrawSoftly counts.
    std::int64_t CountWithDevice(const Scene& scene) {
        return _device->CountShaded(scene.passes, scene.width, scene.height);
    }

private:
    OffscreenContext _context;
    std::unique_ptr<RenderDevice> _device;
};

/// One pass over the whole target, a unit a pixel.
RenderPass WholePass(const Scene& scene) {
    RenderPass pass;
    pass.viewport = {{0, 0}, {static_cast<float>(scene.width), static_cast<float>(scene.height)}};
    pass.view = pass.viewport;
    return pass;
}

// It has to be this very texture: DrawSoftly recognises plain batches by its pointer, and another
// white page would be treated as an ordinary one.
Batch PlainBatch() { return PageBatch({Picture::White().Data().texture}, false); }

// Made once and shared by the cases, so pointers to them stay valid as keys of a scene's map for
// the whole run.
const TexturePtr OPAQUE = BusyTexture(64, 64, 1, false);
const TexturePtr SEE_THROUGH = BusyTexture(64, 64, 2, true);
const TexturePtr LARGE = BusyTexture(256, 256, 3, true);
const TexturePtr ODD = BusyTexture(37, 23, 4, true);

/// A picture of the page at a scale, at a fraction of a pixel from the corner.
void ShowPage(Scene& scene, const TexturePtr& page, bool mipmapped, float scale, float degrees, bool solid,
              Pixel color = {255, 255, 255, 255}, const Rect& uv = WHOLE) {
    RenderPass pass = WholePass(scene);
    Batch batch = PageBatch({page}, mipmapped);
    batch.solid = solid;
    // The quad's size follows from the texels shown, so 1 / scale texels fall on a pixel in both
    // directions. ODD is 37 by 23; at 2.7 with 0.7 of each side shown, the quad is 69.93 by 43.47
    // pixels and runs off the right side of a 64-pixel target. An unturned quad starts at height
    // 0.6, above the centres of the bottom row at 0.5, so that row stays empty.
    const Vec2 size = page->Size() * uv.Size() * scale;
    AddQuad(pass, batch, {{0.3f, 0.6f}, Vec2(0.3f, 0.6f) + size}, uv, color, 0, degrees);
    // The batch is copied into the pass, so its quads must be added before this line; indices
    // added to the local batch afterwards would not be drawn.
    pass.batches.push_back(batch);
    scene.passes.push_back(pass);
    scene.mipmapped[page.get()] = mipmapped;
}

// A case left at the default of 0 must match the device exactly. The others say how many steps of
// a channel, out of 255, they may be off.
struct Case {
    std::string name;
    std::function<void(Scene&)> build;
    int worst = 0;  // what the software renderer's rounding leaves
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"plain shapes with edges at fractions of a pixel", [](Scene& s) {
                         RenderPass pass = WholePass(s);
                         Batch batch = PlainBatch();
                         batch.solid = true;
                         for (int i = 0; i < 16; ++i) {
                             // Each step is a whole number of 256ths: 3.78125 to the side is 968
                             // of them and 3.5625 upward is 912. The rectangles thus meet the
                             // pixel grid at changing fractions without needing any rounding. The
                             // last one ends at 61.21875 by 59.9375, still inside the 64 by 64
                             // target.
                             const float x = 2 + i * 3.75f + i * 0.03125f, y = 1 + i * 3.5f + i * 0.0625f;
                             AddQuad(pass, batch, {{x, y}, {x + 2.5f, y + 5.5f}}, WHOLE, {255, 0, 0, 255});
                         }
                         AddQuad(pass, batch, {{10.5f, 30.5f}, {20.5f, 40.5f}}, WHOLE, {0, 255, 0, 255}, 0, 30);
                         AddQuad(pass, batch, {{40.25f, 30.75f}, {60.5f, 50.5f}}, WHOLE, {0, 0, 255, 255}, 0, 45);
                         pass.batches.push_back(batch);
                         s.passes.push_back(pass);
                     }});
    // A corner halfway between two steps of a 256th goes to the even one, which moves a side onto a pixel's centre
    // or off it.
    cases.push_back({"sides halfway between two steps of a 256th", [](Scene& s) {
                         RenderPass pass = WholePass(s);
                         Batch batch = PlainBatch();
                         batch.solid = true;
                         for (int i = 0; i < 8; ++i) {
                             // Odd and even steps, a little left and right of pixels' centres (and below and above).
                             const float x0 = (static_cast<float>((4 + 7 * i) * 256 + 128 + (i % 4) - 2) + 0.5f) / 256;
                             // In 256ths, the left sides for i = 0 to 3 lie at 1150.5, 2943.5,
                             // 4736.5 and 6529.5 and round to the even 1150, 2944, 4736 and 6530.
                             // The centres there are 1152, 2944, 4736 and 6528, so the sides land
                             // left of a centre, on one twice, and right of one. The right side
                             // stays halfway too, since whole 256ths are added to it.
                             const float x1 = x0 + 3 + static_cast<float>(i % 3) / 256;
                             const float y0 =
                                 (static_cast<float>((2 + 7 * i) * 256 + 128 + (i / 2) % 4 - 2) + 0.5f) / 256;
                             AddQuad(pass, batch, {{x0, y0}, {x1, y0 + 4}}, WHOLE, {0, 255, 0, 255});
                             // The same rectangle mirrored about the middle of the target, at
                             // height 32. Its sides also lie halfway between two steps, but the
                             // lower and upper sides change places, so both kinds of level edge
                             // meet the same roundings.
                             AddQuad(pass, batch, {{x0, 60 - y0}, {x1, 64 - y0}}, WHOLE, {0, 0, 255, 255});
                         }
                         pass.batches.push_back(batch);
                         s.passes.push_back(pass);
                     }});
    cases.push_back({"gradients, one blended over the other",
                     [](Scene& s) {
                         RenderPass pass = WholePass(s);
                         Batch under = PlainBatch(), over = PlainBatch();
                         AddQuad(pass, under, {{0, 0}, {64, 64}}, WHOLE, {200, 100, 50, 255});
                         // Corner colours are changed in the pass's vertices after AddQuad has
                         // appended them: 0 to 3 are the first quad's and 4 to 7 the second's.
                         // Corners 0 and 2 are the ends of the shared diagonal, so both triangles
                         // of the quad get a gradient.
                         pass.vertices[0].color = {0, 0, 0, 0};
                         pass.vertices[2].color = {255, 128, 20, 255};
                         AddQuad(pass, over, {{3, 3}, {60, 61}}, WHOLE, {100, 40, 80, 128}, 0, 7);
                         pass.vertices[4].color = {0, 0, 0, 10};
                         pass.vertices[6].color = {250, 0, 0, 250};
                         pass.batches = {under, over};
                         s.passes.push_back(pass);
                     },
                     1});
    // The builders run later, in the test, when these loop variables are gone, so the lambdas must
    // take copies of them. The page has no mipmaps here, so even at 0.2, with 5 texels to a pixel,
    // both sides read the page at full size.
    for (const float scale : {1.0f, 1.4f, 0.7f, 2.0f, 0.5f, 3.0f, 0.2f, 0.75f, 1.25f}) {
        cases.push_back(
            {fmt::format("a page at {}", scale), [=](Scene& s) { ShowPage(s, OPAQUE, false, scale, 0, true); }});
    }
    // A texel's channels are cut to 11 significant bits before they are tinted.
    for (const Pixel tint : {Pixel{200, 180, 160, 220}, Pixel{90, 250, 13, 255}}) {
        cases.push_back({fmt::format("a page tinted {} {} {} {}", tint.r, tint.g, tint.b, tint.a),
                         [=](Scene& s) { ShowPage(s, SEE_THROUGH, false, 1, 0, false, tint); }});
    }
    cases.push_back({"part of a page of odd sides, larger", [](Scene& s) {
                         ShowPage(s, ODD, false, 2.7f, 0, false, {255, 255, 255, 255}, {{0.2f, 0.1f}, {0.9f, 0.8f}});
                     }});
    cases.push_back({"a see-through page, tinted, turned and blended over another",
                     [](Scene& s) {
                         RenderPass pass = WholePass(s);
                         Batch under = PageBatch({OPAQUE}, false), over = PageBatch({SEE_THROUGH}, false);
                         AddQuad(pass, under, {{0, 0}, {64, 64}}, WHOLE, {255, 255, 255, 255});
                         AddQuad(pass, over, {{2.2f, 1.7f}, {60.1f, 59.3f}}, WHOLE, {200, 150, 100, 220}, 0, 10);
                         pass.batches = {under, over};
                         s.passes.push_back(pass);
                         s.mipmapped = {{OPAQUE.get(), false}, {SEE_THROUGH.get(), false}};
                     },
                     1});
    for (const float scale : {0.5f, 0.3f, 0.7f, 0.18f, 0.35355339f}) {
        // The last scale is 2 to the power of -1.5: about 2.83 texels a pixel, midway between 2
        // and 4 when counted in doublings. Turning the page spreads the change of the coordinates
        // over both directions of the screen, so a level cannot be found from one direction alone.
        for (const float degrees : {0.0f, 30.0f, 45.0f}) {
            if (scale == 0.5f && degrees != 0) continue;  // on the edge between two levels
            cases.push_back({fmt::format("mipmaps at {} turned {}", scale, degrees),
                             [=](Scene& s) { ShowPage(s, LARGE, true, scale, degrees, false); }, 1});
        }
    }
    cases.push_back({"mipmaps of a page of odd sides, turned", [](Scene& s) {
                         static const TexturePtr odd = BusyTexture(75, 47, 8, true);
                         ShowPage(s, odd, true, 0.31f, 12, false);
                     }});
    // Halfway between two levels, the even one: exactly 2, 4 and 8 texels a pixel.
    for (const float scale : {0.5f, 0.25f, 0.125f}) {
        // The start of 5.5 puts the left side exactly through pixel centres, while 0 puts it on
        // the target's border. ShowPage is not used because it starts at a fixed place of its own.
        for (const float at : {0.0f, 5.5f}) {
            cases.push_back({fmt::format("mipmaps at exactly {} from {}", scale, at),
                             [=](Scene& s) {
                                 RenderPass pass = WholePass(s);
                                 Batch batch = PageBatch({LARGE}, true);
                                 AddQuad(pass, batch, {{at, at + 0.3f}, {at + 256 * scale, at + 0.3f + 256 * scale}},
                                         WHOLE, {255, 255, 255, 255});
                                 pass.batches.push_back(batch);
                                 s.passes.push_back(pass);
                                 s.mipmapped[LARGE.get()] = true;
                             },
                             0});
        }
    }
    // Exactly on the edge between two levels the renderer takes the level of each block of 2 by 2 pixels from the
    // differences of the coordinates across it, whose float noise picks one level here and the other there: a part
    // of a page of odd sides, as the buttons are cut from theirs, pictures turned, and pictures that reach beyond
    // the viewport, which are cut.
    struct OnTheEdge {
        // The corner before turning; AddQuad then turns the part about its centre. The size on the
        // target is texels times scale, so 120 by 110 texels at 0.5 fill 60 by 55 pixels. Negative
        // corners start the part outside the target.
        Vec2 at;
        float degrees;
        float scale;
        Vec2 texels;  // of the part shown
    };
    for (const auto& [at, degrees, scale, texels] : std::initializer_list<OnTheEdge>{
             {{2, 3}, 0, 0.5f, {120, 110}},
             {{2.25f, 3.7f}, 0, 0.5f, {120, 110}},
             {{0.5f, 0.5f}, 0, 0.25f, {120, 110}},
             {{14.3f, 12.6f}, 30, 0.5f, {60, 50}},
             {{15, 16}, 30, 0.25f, {120, 110}},
             {{20.1f, 20.2f}, 30, 0.125f, {120, 110}},
             {{-30.37f, 5.5f}, 0, 0.5f, {240, 110}},
             {{10.3f, -20.6f}, 1, 0.5f, {100, 200}},
             {{-20.3f, -15.6f}, 2, 0.5f, {200, 190}},
             {{-5.3f, 30.2f}, 3, 0.5f, {150, 120}},
             {{50.7f, 20.2f}, 0, 0.5f, {100, 60}},
             {{30.2f, 5.3f}, 0, 0.25f, {300, 200}},
         }) {
        // Parts that stand upright must match exactly, even where the level hangs on float noise,
        // while turned ones may be up to 2 off.
        cases.push_back({fmt::format("part of a page of odd sides with mipmaps at exactly {} from {}, {}, turned {}",
                                     scale, at.x, at.y, degrees),
                         [=](Scene& s) {
                             // The static page is made when the first of these cases runs and is
                             // then shared by the others, which matters for a page of this size. A
                             // copy of the pointer held for the whole run also keeps the map's key
                             // valid.
                             static const TexturePtr odd = BusyTexture(1414, 1272, 11, true);
                             RenderPass pass = WholePass(s);
                             Batch batch = PageBatch({odd}, true);
                             const Vec2 low(0.31f, 0.52f);
                             // The part starts at about 438.34 by 661.44 texels, between texels
                             // rather than on a border. Dividing the texels by the page's size
                             // turns them into the fractions that a uv rectangle is given in.
                             const Rect uv{low, low + texels / Vec2(1414, 1272)};
                             AddQuad(pass, batch, {at, at + texels * scale}, uv, {255, 255, 255, 255}, 0, degrees);
                             pass.batches.push_back(batch);
                             s.passes.push_back(pass);
                             s.mipmapped[odd.get()] = true;
                         },
                         degrees == 0 ? 0 : 2});
    }
    cases.push_back({"masks with a cutoff, drawn in and out of",
                     [](Scene& s) {
                         RenderPass pass = WholePass(s);
                         Batch back = PageBatch({OPAQUE}, false);
                         AddQuad(pass, back, {{0, 0}, {64, 64}}, WHOLE, {255, 255, 255, 255});
                         Batch mask = PageBatch({SEE_THROUGH}, false);
                         // Bit 1 is left where this page's alpha passes 0.4, and the band of the
                         // next mask leaves bit 2 in the columns from 20.5 to 40.5. The batch that
                         // tests both bits for 3 shows only where the two masks overlap, and the
                         // one that tests bit 1 for 0 shows only outside the first.
                         mask.stencil = {.writeBits = 1, .value = 1, .cutoff = 0.4f};
                         AddQuad(pass, mask, {{4.4f, 5.2f}, {50.3f, 58.1f}}, WHOLE, {255, 255, 255, 255}, 0, 20);
                         Batch other = PlainBatch();
                         other.stencil = {.writeBits = 2, .value = 2, .cutoff = 0};
                         AddQuad(pass, other, {{20.5f, 0}, {40.5f, 64}}, WHOLE, {255, 255, 255, 255});
                         Batch inside = PlainBatch();
                         inside.stencil = {.testBits = 3, .value = 3};
                         AddQuad(pass, inside, {{0, 0}, {64, 64}}, WHOLE, {0, 0, 200, 200});
                         Batch outside = PageBatch({SEE_THROUGH}, false);
                         outside.stencil = {.testBits = 1, .value = 0};
                         AddQuad(pass, outside, {{1, 1}, {63, 63}}, WHOLE, {255, 128, 255, 255}, 0, 5);
                         Batch faint = PlainBatch();  // too faint to pass its cutoff
                         faint.stencil = {.writeBits = 8, .value = 8, .cutoff = 0.5f};
                         // An alpha of 120 is 0.47 of 255, below the cutoff of 0.5, so bit 8 is
                         // left nowhere. The red batch that needs this bit must then show nothing:
                         // red over the whole target would mean that the cutoff was ignored.
                         AddQuad(pass, faint, {{0, 0}, {30, 30}}, WHOLE, {40, 40, 40, 120});
                         Batch underFaint = PlainBatch();
                         underFaint.stencil = {.testBits = 8, .value = 8};
                         AddQuad(pass, underFaint, {{0, 0}, {64, 64}}, WHOLE, {255, 0, 0, 255});
                         // The masks come before the batches that test their bits. The order here,
                         // not the order of the AddQuad calls, decides that, and the two differ:
                         // the faint mask's quad was added after those of inside and outside.
                         pass.batches = {back, mask, other, faint, inside, outside, underFaint};
                         s.passes.push_back(pass);
                         s.mipmapped = {{OPAQUE.get(), false}, {SEE_THROUGH.get(), false}};
                     },
                     1});
    cases.push_back({"clips, and a viewport smaller than the target onto a wider view",
                     [](Scene& s) {
                         RenderPass pass;
                         // The viewport is 52.1 by 42.6 pixels for a view of 8 by 5 units, so a
                         // unit is 6.5125 pixels wide but 8.52 high, and the borders fall at
                         // fractions of a pixel. A mix-up of the two directions, or of units and
                         // pixels, would show.
                         pass.viewport = {{5.4f, 7.6f}, {57.5f, 50.2f}};
                         pass.view = {{-3, -2}, {5, 3}};
                         pass.clear = Color{0.2f, 0.6f, 0.9f, 0.7f};
                         Batch clipped = PageBatch({OPAQUE}, false);
                         clipped.clip = {{-2.3f, -1.55f}, {3.1f, 2.2f}};
                         AddQuad(pass, clipped, {{-4, -3}, {6, 4}}, WHOLE, {255, 255, 255, 255}, 0, 15);
                         Batch beyond = PlainBatch();
                         // This quad reaches past the view on the right, below and above, and its
                         // batch has no narrow clip, so the viewport alone has to cut it.
                         AddQuad(pass, beyond, {{1, -5}, {9, 9}}, WHOLE, {90, 30, 60, 120});
                         pass.batches = {clipped, beyond};
                         s.passes.push_back(pass);
                         s.mipmapped = {{OPAQUE.get(), false}};
                     },
                     1});
    cases.push_back(
        {"several pages in a batch, each triangle's from its last corner",
         [](Scene& s) {
             RenderPass pass = WholePass(s);
             // A page new to the device: it keeps the mipmaps that it once made.
             static const TexturePtr unshrunk = BusyTexture(128, 128, 9, false);
             Batch batch = PageBatch({OPAQUE, SEE_THROUGH, ODD, unshrunk}, false);
             for (int i = 0; i < 4; ++i) {
                 AddQuad(pass, batch, {{i * 16.3f, 2.1f}, {i * 16.3f + 15, 60}}, WHOLE, {255, 255, 255, 255},
                         static_cast<std::uint8_t>(i));
             }
             // Corner 2 ends the triangle 0, 1, 2 and begins 2, 3, 0, so half of the first quad
             // changes to page 1 and the other half keeps page 0. Vertex 4 likewise begins one
             // triangle of the second quad and ends the other: 4, 5, 6 keeps page 1 from vertex 6,
             // while 6, 7, 4 takes page 2. Reading the page from a first corner would swap the
             // halves.
             pass.vertices[2].page = 1;  // the first triangle's last corner
             pass.vertices[4].page = 2;  // the second triangle's first one
             pass.batches = {batch};
             s.passes.push_back(pass);
             s.mipmapped = {
                 {OPAQUE.get(), false}, {SEE_THROUGH.get(), false}, {ODD.get(), false}, {unshrunk.get(), false}};
         },
         1});
    return cases;
}

TEST_F(SoftDrawTest, DrawsAsTheDeviceDoes) {
    // Each case gets a fresh scene, so pages and passes do not carry over. The checks are not
    // fatal, so one run reports every case that differs, named by its text.
    for (const Case& c : Cases()) {
        Scene scene{64, 64};
        c.build(scene);
        const Difference difference = Compare(c.name, scene);
        EXPECT_LE(difference.worst, c.worst) << c.name;
        EXPECT_EQ(difference.faraway, 0) << c.name;
    }
}

// Pages at every kind of scale, turn and tint over one another, in several passes with masks and clips, on a small
// target and on screens of the sizes that people play at, where the pictures keep their size in pixels.
class SoftDrawBusyTest : public SoftDrawTest, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(SoftDrawBusyTest, DrawsABusySceneAsTheDeviceDoes) {
    const glm::ivec2 size = GetParam();
    std::mt19937 random(20261229);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto byte = [&] { return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random)); };
    std::vector<TexturePtr> pages;
    Scene scene{size.x, size.y};
    for (int i = 0; i < 6; ++i) {
        // The sides run through 32, 64 and 128 texels by 48 and 96. Pages of odd number are
        // see-through and the last three have mipmaps, so both kinds of page occur with and
        // without them.
        pages.push_back(BusyTexture(32 << (i % 3), 48 << (i % 2), 10 + i, i % 2 == 1));
        scene.mipmapped[pages.back().get()] = i >= 3;
    }
    const std::array<float, 8> scales{0.2f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 3.0f};
    for (int p = 0; p < 3; ++p) {
        RenderPass pass;
        // Viewports, views, clips and places are multiplied by this, but the sizes of the quads
        // are not. At 1280 by 720 it is 4 by 3: the view grows along with the viewport, so a unit
        // keeps its size in pixels and the pictures merely spread out.
        const Vec2 stretch = Vec2(size) / Vec2(320, 240);  // the pixels of the smallest target in one of these
        pass.viewport = p == 0 ? Rect{{0, 0}, Vec2(size)}
                               : Rect{Vec2{between(0, 60), between(0, 40)} * stretch,
                                      Vec2{between(200, 320), between(150, 240)} * stretch};
        pass.view = {{0, 0}, Vec2{between(250, 400), between(180, 300)} * stretch};
        if (p == 1) pass.clear = Color{0.1f, 0.2f, 0.3f, 0.5f};
        for (int b = 0; b < 12; ++b) {
            std::vector<TexturePtr> chosen;
            const int count = 1 + b % 4;
            // Batches take one to four pages, two apart in the list of six. A fourth page is
            // therefore the first one again: batch 3 takes pages 3, 5, 1 and 3, which checks a
            // page that stands in two places of one batch.
            for (int i = 0; i < count; ++i) chosen.push_back(pages[(b + i * 2) % pages.size()]);
            // An empty Batch marks one that still needs its pages and a wide clip; batches 4 and 9
            // are plain and have both already.
            Batch batch = b % 5 == 4 ? PlainBatch() : Batch{};
            if (batch.pages.empty()) {
                for (const TexturePtr& page : chosen) batch.pages.push_back({page, scene.mipmapped[page.get()], true});
                batch.clip = {{-1e6f, -1e6f}, {1e6f, 1e6f}};
            }
            if (b % 6 == 5) {
                batch.clip = {Vec2{between(0, 100), between(0, 80)} * stretch,
                              Vec2{between(150, 300), between(120, 250)} * stretch};
            }
            // These flags go by the batch's number, whatever its pages hold: batch 3 is solid
            // though it has see-through pages. Both drawing ways get the same flags and must make
            // the same of them. Batches 0 and 6 are the ones drawn first.
            batch.solid = b % 3 == 0;
            batch.first = batch.solid && b % 2 == 0;  // drawn first, and then in front of the others
            // Batch 3 leaves the bit, batch 7 draws where it is set and batch 9 where it is not.
            // The bit outlasts its pass, so in the second and third passes batch 7 also meets what
            // earlier passes left.
            if (b == 3) batch.stencil = {.writeBits = 4, .value = 4, .cutoff = 0.3f};
            if (b == 7) batch.stencil = {.testBits = 4, .value = 4};
            if (b == 9) batch.stencil = {.testBits = 4, .value = 0};
            for (int q = 0; q < 5; ++q) {
                const auto page = static_cast<std::uint8_t>(q % batch.pages.size());
                const Texture& texture = *batch.pages[page].texture;
                const bool mipmapped = batch.pages[page].shrunk;
                // Quads of even number keep the listed scale exactly, while the odd ones vary by
                // up to a tenth, which also covers scales that are no round number.
                float scale = scales[q % scales.size()] * (q % 2 == 0 ? 1.0f : between(0.9f, 1.1f));
                if (mipmapped && (scale == 0.5f || scale == 0.25f)) scale *= 1.01f;  // not on the edge of a level
                const Vec2 uvMin(between(0, 0.3f), between(0, 0.3f)), uvMax(between(0.6f, 1), between(0.6f, 1));
                const Vec2 size = texture.Size() * (uvMax - uvMin) * scale;
                const Vec2 at = Vec2{between(-20, 300), between(-20, 220)} * stretch;
                const bool isFaded = q % 3 == 1;
                const std::uint8_t alpha = isFaded ? byte() : 255;
                // Colours are given premultiplied, so no channel may exceed alpha: 200 at an alpha
                // of 100 becomes 78. At 255 the colour stays as it is.
                const auto premultiplied = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * alpha / 255); };
                AddQuad(pass, batch, {at, at + size}, {uvMin, uvMax},
                        {premultiplied(byte()), premultiplied(byte()), premultiplied(byte()), alpha}, page,
                        q % 2 == 0 ? 0 : between(-180, 180));
            }
            pass.batches.push_back(batch);
        }
        scene.passes.push_back(pass);
    }
    const Difference difference = Compare("busy", scene);
    EXPECT_LE(difference.worst, 2);
    EXPECT_EQ(difference.faraway, 0);

    // Compared exactly, unlike the comparison with the device: how the rows are shared out must
    // not change a single pixel. Edges and coordinates start in the middle of pictures when a band
    // does.
    EXPECT_EQ(DrawSoftly(scene, nullptr, 5).color, DrawSoftly(scene).color) << "drawn in bands";

    // One byte a pixel is enough here: three passes of 12 batches of 5 quads make 180 quads, so a
    // pixel shaded once by each of them stays below 256. The sum must equal the device's count
    // exactly, which also catches a pixel on a quad's diagonal shaded twice.
    std::vector<std::uint8_t> counts(static_cast<std::size_t>(scene.width) * scene.height);
    DrawSoftly(scene, &counts);
    std::int64_t fragments = 0;
    for (const std::uint8_t count : counts) fragments += count;
    EXPECT_EQ(fragments, CountWithDevice(scene));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoftDrawBusyTest,
                         testing::Values(glm::ivec2(320, 240), glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the x between the numbers.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST(SoftDrawingTest, LeavesOutATriangleWithACornerThatThePassHasNot) {
    Scene scene{8, 8};
    RenderPass pass = WholePass(scene);
    Batch batch = PlainBatch();
    batch.solid = true;
    AddQuad(pass, batch, {{0, 0}, {8, 4}}, WHOLE, {255, 0, 0, 255});
    // The pass has vertices 0 to 3, so 4 and 5 lie just past the end and a million far past it.
    // The bad triangle follows two good ones, so the test also shows that those are still drawn.
    batch.indices.insert(batch.indices.end(), {4, 5, 1000000});
    pass.batches.push_back(batch);
    soft::Target target(8, 8);
    const soft::Call call{.pass = &pass, .batch = &pass.batches[0], .isPlain = true};
    soft::Draw(target, call, {0, 8});
    EXPECT_EQ(target.color[0], (Pixel{255, 0, 0, 255}));
    // The good quad covers the lower 4 rows of 8 pixels, which makes 32. More red would mean that
    // something of the bad triangle was drawn, less that it took part of the quad with it.
    EXPECT_EQ(std::ranges::count(target.color, Pixel{255, 0, 0, 255}), 32);
}

// Rows are found by stepping each edge from one row to the next; every pixel must still be the one whose centre lies
// inside, found here plainly for each pixel. A centre on an edge belongs to the triangle that lies to the edge's right
// or, for a level edge, above it. Corners are whole 256ths of a pixel, which the device keeps exactly.
TEST(SoftDrawingTest, ATriangleCoversThePixelsWhoseCentresLieInsideItInEveryBand) {
    constexpr int SIZE = 64;
    struct Shape {
        const char* name;
        std::array<Vec2, 3> corners;  // in the pass's view, which runs from -32 to 32 across the target
    };
    const std::vector<Shape> shapes{
        {"a sliver nearly level",
         {{{-31.90234375f, -30.1015625f}, {31.70703125f, -29.8515625f}, {-31.203125f, -28.6f}}}},
        {"a sliver nearly upright", {{{-20.30078125f, -31.8984375f}, {-19.69921875f, 31.80078125f}, {-20.1f, 31.9f}}}},
        {"edges through pixel centres", {{{-20.5f, -20.5f}, {19.5f, -0.5f}, {-0.5f, 29.5f}}}},
        {"the same turned the other way", {{{-20.5f, -20.5f}, {-0.5f, 29.5f}, {19.5f, -0.5f}}}},
        {"a level and an upright edge through centres", {{{-15.5f, -15.5f}, {15.5f, -15.5f}, {-15.5f, 15.5f}}}},
        {"the same the other way up", {{{15.5f, 15.5f}, {-15.5f, 15.5f}, {15.5f, -15.5f}}}},
        {"steps of a third and of three",
         {{{-30.0f + 1 / 256.0f, -30.0f}, {0.0f + 1 / 256.0f, -20.0f}, {-27.0f - 1 / 256.0f, -11.0f}}}},
        {"a slope just short of one", {{{-31.0f, -31.0f}, {31.0f, 30.7578125f}, {-31.0f, 31.0f}}}},
        {"smaller than a pixel, over a centre", {{{3.3f, 3.3f}, {3.7f, 3.4f}, {3.45f, 3.8f}}}},
        {"smaller than a pixel, between centres", {{{3.6f, 3.6f}, {4.4f, 3.6f}, {4.0f, 4.4f}}}},
        {"wide and flat, across every band", {{{-32.0f, -32.0f}, {32.0f, 32.0f}, {-32.0f, 31.0f}}}},
    };
    const Pixel red{255, 0, 0, 255};
    for (const Shape& shape : shapes) {
        RenderPass pass;
        pass.viewport = {{0, 0}, {SIZE, SIZE}};
        pass.view = {{-32, -32}, {32, 32}};
        // Whole 256ths of a pixel, as the device snaps them.
        std::array<glm::i64vec2, 3> at;
        for (int i = 0; i < 3; ++i) {
            // The same snapped corner goes to the drawing as a float, which holds it exactly, and
            // to the check as a whole number. A corner at -28.6 lies 3.4 pixels up, which is 870.4
            // 256ths and becomes 870. Without this the check would judge a slightly different
            // triangle from the one drawn.
            const Vec2 snapped = glm::round((shape.corners[i] + 32.0f) * 256.0f);
            pass.vertices.push_back({snapped / 256.0f - 32.0f, {0, 0}, red, 0, 1});
            at[i] = glm::i64vec2(snapped);
        }
        Batch batch = PageBatch({Picture::White().Data().texture}, false);
        batch.solid = true;
        batch.indices = {0, 1, 2};
        pass.batches.push_back(batch);
        const soft::Call call{.pass = &pass, .batch = &pass.batches[0], .isPlain = true};

        const std::int64_t area = (at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y);
        // This is twice the signed area, negative when the corners run clockwise. Swapping two
        // makes them run the other way, so that the inside lies to the left of each edge, as
        // isInside needs. Only the check's copy is swapped; the drawn vertices keep their order,
        // so triangles of both directions are tested.
        if (area < 0) std::swap(at[1], at[2]);
        const auto isInside = [&](int x, int y) {
            const glm::i64vec2 centre(x * 256 + 128, y * 256 + 128);
            for (int e = 0; e < 3; ++e) {
                const glm::i64vec2 from = at[e], to = at[(e + 1) % 3];
                const glm::i64vec2 inward(from.y - to.y, to.x - from.x);  // to the left of the edge
                const std::int64_t side = inward.x * (centre.x - from.x) + inward.y * (centre.y - from.y);
                // Take the triangle with corners at pixels 16.5, 16.5 and 47.5, 16.5 and 16.5,
                // 47.5. Its lower side has inward (0, +) and its left side (+, 0), so centres on
                // row 16 and column 16 belong to it. The slanted side has a negative x, so the
                // centres on it are left to the triangle across it. Two triangles that share a
                // side thus never both claim a pixel, nor both leave it out.
                const bool keepsTies = inward.x > 0 || (inward.x == 0 && inward.y > 0);
                if (side < 0 || (side == 0 && !keepsTies)) return false;
            }
            return true;
        };
        for (const int bands : {1, 9}) {
            soft::Target target(SIZE, SIZE);
            for (int part = 0; part < bands; ++part) {
                // Nine bands of 64 rows start at 0, 7, 14 and so on up to 56, and the last has 8
                // rows. Stepping an edge then has to begin at rows in the middle of a triangle,
                // where an error in the starting value would show that one band hides.
                soft::Draw(target, call, {SIZE * part / bands, SIZE * (part + 1) / bands});
            }
            int wrong = 0, covered = 0;
            for (int y = 0; y < SIZE; ++y) {
                for (int x = 0; x < SIZE; ++x) {
                    const bool isDrawn = target.color[y * SIZE + x] == red;
                    covered += isDrawn;
                    // The count goes up only for pixels that differ, and the first four of them
                    // are named. The total is checked below, so a shape that is quite wrong does
                    // not flood the log.
                    if (isDrawn != isInside(x, y) && wrong++ < 4) {
                        ADD_FAILURE() << shape.name << ", " << bands << " bands: pixel (" << x << ", " << y << ") "
                                      << (isDrawn ? "drawn" : "left out");
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << shape.name << ", " << bands << " bands (" << covered << " pixels drawn)";
        }
    }
}

// The target keeps a bound of the depths of each 64 pixels of a row, so that what lies in front of all of them is not
// tested pixel by pixel. Depths written by either path, and clears of part of a run, must leave hidden what is hidden.
TEST(SoftDrawingTest, WhatLiesBehindIsHiddenWhereverADepthInFrontIsLeftInItsRun) {
    // Runs of 64 pixels split the row into columns 0 to 63, 64 to 127 and 128 to 149.
    constexpr int WIDTH = 150, HEIGHT = 4;  // three runs of a row, the last one short
    const Rect whole{{0, 0}, {WIDTH, HEIGHT}};
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255};
    soft::Target target(WIDTH, HEIGHT);
    const auto draw = [&](const Rect& rect, std::uint16_t depth, Pixel color, bool isCounted) {
        RenderPass pass;
        pass.viewport = pass.view = whole;
        Batch batch = PlainBatch();
        batch.solid = true;
        AddQuad(pass, batch, rect, WHOLE, color);
        // AddQuad would give depth 1 each time, as each call makes a new pass, so the wanted depth
        // is written over it. A larger number lies in front.
        for (Vertex& vertex : pass.vertices) vertex.depth = depth;
        pass.batches.push_back(batch);
        const soft::Call call{
            .pass = &pass, .batch = &pass.batches[0], .isPlain = true, .testsDepth = true, .writesDepth = true};
        std::vector<std::uint8_t> counts(target.color.size());
        if (isCounted) {
            // Counting writes depths but leaves the colours alone. The counts themselves are
            // thrown away; what matters here is the depth that stays behind in the target.
            soft::Count(target, call, {0, HEIGHT}, counts);  // pixel by pixel, and no colour
        } else {
            soft::Draw(target, call, {0, HEIGHT});
        }
    };
    draw({{110, 0}, {120, 2}}, 7, red, false);
    // The second run is cleared only in columns 64 to 99, while depth 7 still stands at 110 to
    // 119. If such a clear reset the bound of the whole run, the green at depth 5 would count as
    // in front of it all and paint over the red.
    soft::ClearDepth(target, {{0, 0}, {100, HEIGHT}}, {0, HEIGHT});  // all of the first run, the second up to 100
    draw({{40, 2}, {70, 4}}, 6, red, false);                         // across the first two runs
    draw({{130, 0}, {140, 4}}, 8, red, true);
    draw(whole, 5, green, false);

    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            Pixel expected = green;
            // Depth 8 was left here by counting, so the green is hidden, but no colour was ever
            // drawn. The pixels keep the value that a new target has.
            if (x >= 130 && x < 140) expected = Pixel{};
            if ((y < 2 && x >= 110 && x < 120) || (y >= 2 && x >= 40 && x < 70)) expected = red;
            ASSERT_EQ(target.color[y * WIDTH + x], expected) << "pixel (" << x << ", " << y << ")";
        }
    }
}

// The processor's wide path must give the very same pixels as the plain one.
TEST(SoftSpanTest, EightAtATimeGivesWhatOneAtATimeDoes) {
    const TexturePtr texture = BusyTexture(61, 47, 5, true);
    const DevicePage page(*texture, false);
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    int drawn = 0;
    for (int i = 0; i < 2000; ++i) {
        // Pages and plain colours, tinted or not, flat or changing.
        soft::Span span{.level = i % 4 == 3 ? nullptr : &page.page.levels[0], .origin = between(-5, 40)};
        // The first number of a line is its value and the second its change from one pixel to the
        // next, in fractions of the page. Starting between -0.3 and 1.3 sends many spans over the
        // page's sides, where both paths must treat the coordinate alike.
        span.u = {between(-0.3f, 1.3f), between(-0.1f, 0.1f), between(-0.5f, 0.5f)};
        span.v = {between(-0.3f, 1.3f), between(-0.1f, 0.1f), between(-0.5f, 0.5f)};
        if (i % 3 == 1) span.v.dx = 0;  // along a row of the page, as upright pictures are
        // Upright but for a rounding, from a few millionths of a texel a pixel (which may cross a 256th of one
        // within the span, or not) down to next to nothing.
        if (i % 3 == 2 && i % 2 == 0) span.v.dx = std::ldexp(i % 4 == 0 ? 1.0f : -1.0f, -(18 + i % 19));
        // Such a step soon passes what a 32-bit whole number can hold once it is turned into
        // texels, so the two paths must also agree on how they limit it.
        if (i % 50 == 0) span.u.dx = 1e9f;  // far outside the page
        span.isFlat = i % 5 != 0;
        for (soft::Span::Line& line : span.color) {
            line = span.isFlat ? soft::Span::Line{between(-0.1f, 1.1f)}
                               : soft::Span::Line{between(-0.1f, 1.1f), between(-0.05f, 0.05f), between(-0.2f, 0.2f)};
        }
        // The colour keeps its value along the span although the span is not marked flat, so the
        // path for changing colours has to cope with a change of nothing.
        if (!span.isFlat && i % 3 == 0) {
            for (soft::Span::Line& line : span.color) line.dx = 0;  // a gradient from top to bottom
        }
        if (span.isFlat && i % 2 == 0) {
            // The flag promises colours of exactly 1, so the lines are set to match. A path that
            // heeds the flag and one that multiplies by the colours must then come to the same
            // pixels.
            span.isWhite = true;
            for (soft::Span::Line& line : span.color) line = {1};
        }
        span.isBlended = i % 3 != 0;
        std::vector<Pixel> plain(64), wide;
        for (Pixel& p : plain)
            p = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                 static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
        wide = plain;
        // The start lies in 0 to 19 and the length in 0 to 43, so the end is at most 62 of 64
        // pixels. Empty spans occur, as do starts and lengths that are no multiple of eight.
        // Comparing the whole vectors also catches a pixel written outside the span.
        const int first = static_cast<int>(random() % 20), end = first + static_cast<int>(random() % 44);
        soft::FillSpanPlainly(span, plain.data(), first, end);
        if (!soft::FillSpanWidely(span, wide.data(), first, end)) GTEST_SKIP() << "No wide path on this processor";
        ASSERT_EQ(plain, wide) << "span " << i;
        ++drawn;
    }
    EXPECT_EQ(drawn, 2000);
}

// Where a picture is all clear or all opaque, the wide path may leave out what such texels cannot change; it must still
// give the very pixels of the plain one, on either side of where that stops being so.
TEST(SoftSpanTest, EightAtATimeGivesWhatOneAtATimeDoesOverClearAndOpaqueTexels) {
    constexpr int WIDTH = 48, HEIGHT = 24;
    using Texel = std::function<Pixel(int x, int y, std::mt19937& random)>;
    const auto opaque = [](std::mt19937& random) {
        return Pixel{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                     static_cast<std::uint8_t>(random()), 255};
    };
    struct Case {
        const char* what;
        Texel texel;
    };
    const Case cases[] = {
        {"all clear", [](int, int, std::mt19937&) { return Pixel{}; }},
        {"all opaque", [&](int, int, std::mt19937& random) { return opaque(random); }},
        {"clear but for one texel",
         [](int x, int y, std::mt19937&) { return x == 20 && y == 11 ? Pixel{1, 0, 0, 1} : Pixel{}; }},
        {"opaque but for one texel",
         [&](int x, int y, std::mt19937& random) {
             // An alpha of 254 is the nearest to opaque, as the 1 in the case of clear texels is
             // the nearest to clear. A shortcut that looks at a group of texels at once must
             // notice this single one among them.
             return x == 20 && y == 11 ? Pixel{200, 0, 0, 254} : opaque(random);
         }},
        {"clear but coloured, which adds its colour",
         [](int x, int, std::mt19937&) { return Pixel{static_cast<std::uint8_t>(x), 0, 1, 0}; }},
        {"clear on the left, opaque on the right, see-through between",
         [&](int x, int, std::mt19937& random) {
             if (x < 16) return Pixel{};
             if (x >= 32) return opaque(random);
             const auto alpha = static_cast<std::uint8_t>(random());
             // Premultiplied, as a real soft edge is: no channel is larger than alpha. Spans that
             // cross columns 16 and 32 change between texels that may be left out and texels that
             // must be blended.
             return Pixel{static_cast<std::uint8_t>(alpha / 2), 0, alpha, alpha};
         }},
        {"rows clear and opaque by turns",
         [&](int, int y, std::mt19937& random) { return y % 2 == 0 ? Pixel{} : opaque(random); }},
    };
    std::mt19937 random(5);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (const Case& c : cases) {
        std::vector<Pixel> texels(static_cast<std::size_t>(WIDTH) * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) texels[static_cast<std::size_t>(y) * WIDTH + x] = c.texel(x, y, random);
        }
        // The level only points at the texels, so the vector must live, and keep its size, while
        // spans are drawn from it.
        const soft::Page::Level level{WIDTH, HEIGHT, texels.data()};
        for (int i = 0; i < 400; ++i) {
            // Upright and turned, magnified and shrunk, inside the page and over its sides; white or tinted.
            soft::Span span{.level = &level, .origin = between(-5, 5), .isBlended = i % 5 != 0};
            // On a page 48 texels wide, 0.004 is about 0.19 texels a pixel, so several pixels fall
            // on one texel. 0.06 is about 2.9, so texels are stepped over and a span of 48 pixels
            // crosses the page more than twice.
            const float scale = i % 3 == 0 ? 0.004f : between(0.01f, 0.06f);
            span.u = {between(-0.2f, 1.0f), i % 2 == 0 ? scale : -scale, 0};
            span.v = {between(-0.1f, 1.1f), i % 4 < 2 ? 0 : between(-0.02f, 0.02f), 0};
            span.isWhite = i % 7 != 0;
            for (soft::Span::Line& line : span.color) line = {span.isWhite ? 1 : between(0.2f, 1)};
            std::vector<Pixel> plain(64);
            for (Pixel& p : plain) p = {static_cast<std::uint8_t>(random()), 0, 0, static_cast<std::uint8_t>(random())};
            std::vector<Pixel> wide = plain;
            // The length is at least 1 and the end at most 55, so the span fits into the 64 pixels
            // and is never empty.
            const int first = static_cast<int>(random() % 8), end = first + 1 + static_cast<int>(random() % 48);
            soft::FillSpanPlainly(span, plain.data(), first, end);
            if (!soft::FillSpanWidely(span, wide.data(), first, end)) GTEST_SKIP() << "No wide path on this processor";
            ASSERT_EQ(plain, wide) << c.what << ", span " << i;
        }
    }
}

// A span reads one row of its page, and is drawn as upright pictures are, when every pixel of it finds the same rows
// with the same weights.
TEST(SoftSpanTest, ReadsOneRowWhereEveryPixelFindsTheSameRows) {
    const TexturePtr texture = BusyTexture(61, 47, 5, true);
    const DevicePage page(*texture, false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float at, dx, origin;
        int first, end;
        bool isOneRow;
    };
    const Case cases[] = {
        {"upright", 0.3f, 0, 0, 0, 40, true},
        {"upright, not a number", nan, 0, 0, 0, 40, true},
        {"corners a rounding apart", 0.3f, std::ldexp(1.0f, -34), 0, 0, 40, true},
        {"the same, across the whole of a wide screen", 0.3f, -std::ldexp(1.0f, -32), 1200, 0, 1920, true},
        {"turned by a hair: a 256th of a texel crossed", 0.3f, 1e-5f, 0, 0, 40, false},
        {"turned", 0.3f, 0.01f, 0, 0, 40, false},
        {"one pixel of a turned picture", 0.3f, 0.01f, 0, 7, 8, true},
        {"out of range at both ends, on either side", 0.5f, 1e30f, 20, 0, 40, false},
        {"turned, not a number", nan, 0.01f, 0, 0, 40, false},
    };
    for (const Case& c : cases) {
        soft::Span span{.level = &page.page.levels[0], .origin = c.origin};
        // The page has 47 rows, and a 256th of a row is about 0.0039. A change of 1e-5 a pixel
        // makes about 0.018 rows over 40 pixels, several such steps, while 2 to the power of -32
        // makes about 0.00002 even over 1920. With no change at all each pixel finds the same,
        // even when the value is not a number. One pixel is trivially one row, however steep the
        // turn.
        span.v = {c.at, c.dx, 0};
        EXPECT_EQ(soft::ReadsOneRowOfThePage(span, c.first, c.end), c.isOneRow) << c.what;
    }
}

// Veils and fades blend one colour over what is there, eight pixels at a time where they can.
TEST(SoftSpanTest, BlendingAColourEightAtATimeGivesWhatOneAtATimeDoes) {
    std::mt19937 random(11);
    const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
    for (int i = 0; i < 500; ++i) {
        // Each seventh colour has an alpha of 0 and so, being premultiplied, is 0 in every
        // channel: blending it should change nothing.
        const std::uint8_t alpha = i % 7 == 0 ? 0 : byte();
        const auto premultiplied = [&] { return static_cast<std::uint8_t>(byte() * alpha / 255); };
        const Pixel color{premultiplied(), premultiplied(), premultiplied(), alpha};
        std::vector<Pixel> plain(40);
        for (Pixel& p : plain) p = {byte(), byte(), byte(), byte()};
        std::vector<Pixel> wide = plain;
        // The end is at most 38 of the 40 pixels. The plain side blends just those from first to
        // end, so a wide path that rounds its range up to eight would fail on the pixels beside
        // it.
        const int first = static_cast<int>(random() % 12), end = first + static_cast<int>(random() % 28);
        for (int x = first; x < end; ++x) plain[x] = soft::Blend(color, plain[x]);
        if (!soft::BlendColorWidely(color, wide.data(), first, end)) GTEST_SKIP() << "No wide path on this processor";
        ASSERT_EQ(plain, wide) << "span " << i;
    }
}

// How the bench measures a processor without AVX2 on one that has it: the same test, run again with the narrow path
// asked for, finds no wide one.
TEST(SoftSpanTest, NarrowPathCanBeAskedFor) {
    if (!soft::DrawsWidely()) GTEST_SKIP() << "No wide path on this processor";
    ChildProcess narrow({"env", "VELVETPAW_SPANS=narrow", ExecutableFolder() / "velvetpaw-tests",
                         "--gtest_filter=SoftSpanTest.EightAtATimeGivesWhatOneAtATimeDoes"});
    // A skipped test still ends with 0, so success alone does not tell the paths apart. If the
    // variable had no effect, the child would pass by the wide path and print no such message,
    // which the next check catches.
    ASSERT_EQ(narrow.Wait(), 0) << narrow.Output();
    EXPECT_THAT(narrow.Output(), testing::HasSubstr("No wide path on this processor"));
}

}  // namespace

namespace {

// Processor time of the calling thread, so time spent waiting or used by other threads is left
// out. It measures a drawing fully only when that drawing runs on this thread.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Run by hand: what a screen of a blended page at 1.4 texels a pixel costs on one core.
TEST_F(SoftDrawTest, DISABLED_MeasuresALayer) {
    constexpr int WIDTH = 1280, HEIGHT = 720;
    const TexturePtr texture = BusyTexture(1792, 1008, 6, true);
    const DevicePage page(*texture, false);
    Scene scene{WIDTH, HEIGHT};
    RenderPass pass = WholePass(scene);
    Batch batch = PageBatch({texture}, false);
    AddQuad(pass, batch, {{0, 0}, {WIDTH, HEIGHT}}, WHOLE, {255, 255, 255, 255});
    pass.batches.push_back(batch);
    // This copies the pass, so the device is timed on what stands in it now. The later changes to
    // colours and batches reach only the soft drawing, whose call points at the local pass.
    scene.passes = {pass};
    scene.mipmapped[texture.get()] = false;
    const double device = TimeDevice(scene, ThreadMilliseconds);
    soft::Target target(WIDTH, HEIGHT);
    soft::Call call{.pass = &pass, .batch = &pass.batches[0]};
    call.pages[0] = &page.page;
    // Unlike TimeDevice this keeps the first run, which gives 15 times; a single slow one hardly
    // moves the median.
    const auto median = [](const std::function<void()>& draw) {
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            const double start = ThreadMilliseconds();
            draw();
            times.push_back(ThreadMilliseconds() - start);
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const double drawn = median([&] { soft::Draw(target, call, {0, HEIGHT}); });
    pass.vertices[0].color = pass.vertices[1].color = pass.vertices[2].color =
        pass.vertices[3].color = {200, 180, 160, 220};
    const double tinted = median([&] { soft::Draw(target, call, {0, HEIGHT}); });
    soft::Span span{.level = &page.page.levels[0], .origin = 0};
    // The centre of the first pixel lies half a pixel into the page and each further one a whole
    // pixel on, so WIDTH steps cross the page exactly once. The rows below are placed in the same
    // way, which makes this the layer drawn before, without the work of setting up triangles.
    span.u = {0.5f / WIDTH, 1.0f / WIDTH, 0};
    span.isBlended = true;
    const double plain = median([&] {
        for (int y = 0; y < HEIGHT; ++y) {
            span.v = {(y + 0.5f) / HEIGHT, 0, 0};
            soft::FillSpanPlainly(span, target.color.data() + y * WIDTH, 0, WIDTH);
        }
    });
    Batch gradient = PlainBatch();
    // The quad takes vertices 4 to 7 of the same pass, after those of the layer. Changing vertex 4
    // alone turns its colour into a gradient, as that corner belongs to both triangles.
    AddQuad(pass, gradient, {{0, 0}, {WIDTH, HEIGHT}}, WHOLE, {200, 180, 160, 220});
    pass.vertices[4].color = {10, 20, 30, 40};
    pass.batches = {gradient};
    // The list of batches was just replaced, so the call is pointed at its new first one. Being
    // plain, it needs no page, and the one set earlier plays no part.
    call.batch = &pass.batches[0];
    call.isPlain = true;
    const double blended = median([&] { soft::Draw(target, call, {0, HEIGHT}); });
    fmt::print(
        "a blended layer: {:.2f} ms (the device {:.2f} ms), tinted {:.2f} ms, one pixel at a time {:.2f} ms; "
        "a gradient {:.2f} ms\n",
        drawn, device, tinted, plain, blended);
}

// Run by hand: a frame of many pictures, large and small, upright and turned, some from pages with mipmaps.
TEST_F(SoftDrawTest, DISABLED_MeasuresABusyFrame) {
    constexpr int WIDTH = 1280, HEIGHT = 720;
    Scene scene{WIDTH, HEIGHT};
    std::vector<TexturePtr> textures;
    std::map<const Texture*, std::unique_ptr<DevicePage>> pages;
    for (int i = 0; i < 4; ++i) {
        textures.push_back(BusyTexture(512, 512, 30 + i, true));
        scene.mipmapped[textures.back().get()] = i % 2 == 1;
        pages[textures.back().get()] = std::make_unique<DevicePage>(*textures.back(), i % 2 == 1);
    }
    std::mt19937 random(3);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    RenderPass pass = WholePass(scene);
    Batch sky = PlainBatch();
    sky.solid = true;
    AddQuad(pass, sky, {{0, 0}, {WIDTH, HEIGHT}}, WHOLE, {90, 140, 220, 255});
    // Vertices 2 and 3 are the upper corners, so the sky changes colour from bottom to top and not
    // along a row.
    pass.vertices[2].color = pass.vertices[3].color = {250, 230, 200, 255};
    pass.batches.push_back(sky);
    for (int b = 0; b < 8; ++b) {
        const TexturePtr& texture = textures[b % textures.size()];
        Batch batch = PageBatch({texture}, scene.mipmapped[texture.get()]);
        for (int q = 0; q < 40; ++q) {
            const float scale = scene.mipmapped[texture.get()] ? between(0.1f, 0.45f) : between(0.4f, 1.2f);
            const Vec2 size = Vec2(between(80, 512), between(80, 512)) * scale;
            const Vec2 at(between(-50, WIDTH), between(-50, HEIGHT));
            // Dividing by the scale gives back the texels chosen, from 80 to 512, and dividing by
            // 512 makes them a part of the page, at most the whole. With 256 texels at 0.5, the
            // picture is 128 pixels wide and shows half of the page, so it is shrunk evenly and
            // not cut off.
            AddQuad(pass, batch, {at, at + size}, {{0, 0}, size / scale / 512.0f}, {255, 255, 255, 255}, 0,
                    q % 2 == 0 ? 0 : between(-30, 30));
        }
        pass.batches.push_back(batch);
    }
    scene.passes = {pass};
    const double device = TimeDevice(scene, ThreadMilliseconds);
    soft::Target target(WIDTH, HEIGHT);
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const double start = ThreadMilliseconds();
        soft::Clear(target, pass.viewport, Color::Black(), {0, HEIGHT});
        // The batches are drawn straight in their order, without DrawingOrder, and clearing the
        // colours is part of the time measured.
        for (const Batch& batch : pass.batches) {
            soft::Call call{.pass = &pass, .batch = &batch};
            call.isPlain = batch.pages[0].texture == Picture::White().Data().texture;
            if (!call.isPlain) call.pages[0] = &pages.at(batch.pages[0].texture.get())->page;
            soft::Draw(target, call, {0, HEIGHT});
        }
        times.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(times);
    // Shaded pixels divided by those of the target tell how many times over the screen is painted,
    // which the time has to be read against.
    std::int64_t shaded = CountWithDevice(scene);
    fmt::print("a busy frame of {:.2f} screens: {:.2f} ms (the device {:.2f} ms)\n",
               static_cast<double>(shaded) / (WIDTH * HEIGHT), times[times.size() / 2], device);
}

}  // namespace
