/*
 * Checks the shading functions that stand in code for the GLSL shaders, first against factors
 * worked out by hand and then against an OpenGL ES device. The first fixture calls a shading at
 * single points, with mipmap levels built by hand so that a result can tell which level was read.
 * The second draws whole passes offscreen with both devices and lets their bytes differ by at most
 * 2. Its last test reads the device's own inputs back as floats, feeds them to the shadings and
 * asks for equal results.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "engine/render/picture.h"
#include "engine/render/soft/soft_shading.h"
#include "support/offscreen_drawing.h"

// The game's shaders drawn in code, beside the OpenGL device drawing their GLSL.
using namespace engine;

namespace {

/// Pages made by hand, each level of one pixel, that a context gives for their textures.
class Pages {
public:
    // Registers the white page, which a material with no texture set reads; without it the lookup
    // in Context would throw.
    Pages() { Add(Picture::White().Data().texture, {{3, 3, {255, 255, 255, 255}}}); }

    /// Levels of a page whose sides halve from the largest, each of one alpha.
    TexturePtr Levels(std::initializer_list<std::uint8_t> alphas, int largest) {
        std::vector<Level> levels;
        for (int side = largest; const std::uint8_t alpha : alphas) {
            levels.push_back({side, side, {alpha, alpha, alpha, alpha}});
            // Integer halving: {255, 255, 0} from 16 makes levels of 16, 8 and 4 pixels a side,
            // only the last of them clear.
            side /= 2;
        }
        // The 1 by 1 texture is only a key, found by its address; sizes and pixels come from the
        // levels.
        return Add(Texture::Create(1, 1), std::move(levels));
    }

    /// A page one pixel high: the left half clear, the right half opaque.
    TexturePtr Halves() {
        const TexturePtr texture = Texture::Create(1, 1);
        Held& held = _pages[texture.get()];
        held.pixels = {{{}, {255, 255, 255, 255}}};
        held.page.levels.push_back({2, 1, held.pixels[0].data()});
        _textures.push_back(texture);
        return texture;
    }

    // The lookup keeps a pointer to this object, so Pages must outlive the context and any shading
    // that still looks up pages. A texture that was never added makes at throw std::out_of_range.
    soft::ShadingContext Context(const RenderPass& pass) const {
        return soft::ShadingContext::Of(
            pass, [this](const TexturePtr& texture) -> const soft::Page& { return _pages.at(texture.get()).page; });
    }

private:
    struct Level {
        int width = 0;
        int height = 0;
        Pixel pixel;
    };
    // Owns the pixels together with the page whose levels point at them. It stays in its map node,
    // so references given out by Context remain good as more pages are added.
    struct Held {
        std::vector<std::vector<Pixel>> pixels;
        soft::Page page;
    };

    TexturePtr Add(TexturePtr texture, std::vector<Level> levels) {
        Held& held = _pages[texture.get()];
        held.pixels.reserve(levels.size());
        for (const auto& [width, height, pixel] : levels) {
            held.page.levels.push_back({width, height, held.pixels.emplace_back(width * height, pixel).data()});
        }
        _textures.push_back(texture);
        return texture;
    }

    std::vector<TexturePtr> _textures;  // kept alive, so that no other takes an address
    std::map<const Texture*, Held> _pages;
};

/// 400 by 200 pixels over the world from (-2, -1) to (2, 1): a pixel is a hundredth of a unit.
class SoftShadersTest : public testing::Test {
protected:
    SoftShadersTest() {
        pass.viewport = {{0, 0}, {400, 200}};
        pass.view = {{-2, -1}, {2, 1}};
    }

    /// The factor that the material's shader gives a grey at a point of the world.
    float FactorAt(const Material& material, Vec2 world) const {
        const soft::Fragment at{.world = world, .screen = (world - pass.view.min) / pass.view.Size()};
        // Grey is 0.5 in all four channels; dividing red by the same 0.5, which is exact in
        // binary, leaves the bare factor.
        return soft::ShadingFor(material, pages.Context(pass))(glm::vec4(0.5f), at).r / 0.5f;
    }

    /// At the centre of the pixel.
    float FactorAt(const Material& material, glm::ivec2 pixel) const {
        // Pixel (290, 100) has its centre at x = -2 + 2.905 = 0.905 and y = -1 + 1.005 = 0.005.
        return FactorAt(material, pass.view.min + (Vec2(pixel) + 0.5f) / 100.0f);
    }

    RenderPass pass;
    Pages pages;
};

TEST_F(SoftShadersTest, LitMixesTheColourWithItsAlphaAndKeepsTheAlpha) {
    const soft::Shading lit = soft::ShadingFor(Material("Lit"), pages.Context(pass));
    ASSERT_TRUE(lit);
    // The expected numbers are 0.4 of the colour plus 0.6 of the alpha: 0.4 * 0.2 + 0.6 = 0.68 and
    // 0.4 * 0.4 + 0.6 = 0.76. Below, with alpha 0.5, 0.4 * 0.1 + 0.6 * 0.5 = 0.34.
    const glm::vec4 opaque = lit({0.2f, 0.4f, 1, 1}, {});
    EXPECT_NEAR(opaque.r, 0.68f, 1e-6f);
    EXPECT_NEAR(opaque.g, 0.76f, 1e-6f);
    EXPECT_EQ(opaque.a, 1);
    const glm::vec4 clear = lit({0.1f, 0.1f, 0.1f, 0.5f}, {});
    EXPECT_NEAR(clear.b, 0.34f, 1e-6f);
    // Mixed with itself, it would come out one bit off.
    const float alpha = 215 * (1 / 255.0f);
    EXPECT_EQ(lit({0, 0, 0, alpha}, {}).a, alpha);
}

// A hole of scale 0.5 is a square of 200 pixels, in the middle (200, 100) unless moved.
TEST_F(SoftShadersTest, TheIrisClearsItsHoleByTheMasksAlphaAndNothingOutsideTheSquare) {
    struct Case {
        const char* what;
        float scale;
        std::optional<std::uint8_t> maskAlpha;  // none: unset
        glm::ivec2 pixel;
        float factor;
    };
    // Half of the square is 100 pixels, so 290 is inside, 90 from the middle, and 310 outside, at
    // 110. Pixel 195 is 95 up: sized by the view's height, the square would reach only 50 that way
    // and leave it out.
    for (const auto& [what, scale, maskAlpha, pixel, factor] : std::initializer_list<Case>{
             {"inside", 0.5f, 255, {290, 100}, 0},
             {"inside, where the mask is clear", 0.5f, 0, {290, 100}, 1},
             // 51 reads as 0.199951171875: its 255ths cut to 11 significant bits, as the device reads a texel.
             {"inside, where the mask is half clear", 0.5f, 51, {290, 100}, 0.800048828125f},
             {"outside the square, though the mask's edge is opaque", 0.5f, 255, {310, 100}, 1},
             {"inside, as the square is as high as it is wide", 0.5f, 255, {200, 195}, 0},
             {"inside, with no mask: white", 0.5f, std::nullopt, {290, 100}, 0},
             {"at the very middle when closed", 0, 255, {200, 100}, 0},
             {"a pixel from the middle when closed", 0, 255, {201, 100}, 1},
         }) {
        Material iris("Iris");
        // A fraction of the view, set on the centre of pixel (200, 100) rather than its corner: a
        // closed hole then still meets that one sample point, and the next pixel misses it.
        iris.SetVector("_MaskPosition", {200.5f / 400, 100.5f / 200, 0, 0});
        iris.SetFloat("_Scale", scale);
        if (maskAlpha) iris.SetTexture("_MaskTex", pages.Levels({*maskAlpha}, 1));
        // Inside the square the factor is one less the mask's alpha: 1 - 0.199951171875 =
        // 0.800048828125. The tolerance is fine enough to tell this from a plain 0.8, which is
        // about 0.00005 away.
        EXPECT_NEAR(FactorAt(iris, pixel), factor, 1e-6f) << what;
    }
}

// The mask measures 1 by 1 about its origin: at the identity, from -0.5 to 0.5 units.
TEST_F(SoftShadersTest, TheMaskCutsOnlyWhileEnabledAndWrapsItsTexture) {
    const TexturePtr halves = pages.Halves();
    struct Case {
        const char* what;
        float enabled;
        std::optional<Affine> toMask;
        glm::vec4 st;
        TexturePtr texture;
        float worldX;
        float factor;
    };
    // The texture is read at the point in mask units plus 0.5, times the tiling, plus the offset.
    // At 0.25 that is 0.75, in the opaque half; tiled twice, 0.125 gives 1.25, wrapped to 0.25 and
    // clear, while -0.125 gives 0.75; moved by 0.5, 0.25 also gives 1.25. These are the middles of
    // the two pixels, where filtering blends in nothing of the other. Scaled by 2, 0.35 becomes
    // 0.7, past the edge at 0.5.
    for (const auto& [what, enabled, toMask, st, texture, worldX, factor] : std::initializer_list<Case>{
             {"outside, but not enabled", 0, std::nullopt, {1, 1, 0, 0}, nullptr, 1.5f, 1},
             {"inside, at the identity", 1, std::nullopt, {1, 1, 0, 0}, nullptr, 0.45f, 1},
             {"outside, at the identity", 1, std::nullopt, {1, 1, 0, 0}, nullptr, 0.55f, 0},
             {"outside a mask scaled down", 1, Affine::Of({}, 0, {2, 2}), {1, 1, 0, 0}, nullptr, 0.35f, 0},
             {"half enabled outside", 0.5f, std::nullopt, {1, 1, 0, 0}, nullptr, 0.55f, 0.5f},
             {"where the texture is opaque", 1, std::nullopt, {1, 1, 0, 0}, halves, 0.25f, 1},
             {"where it is clear", 1, std::nullopt, {1, 1, 0, 0}, halves, -0.25f, 0},
             {"tiled twice, wrapped round to the clear half", 1, std::nullopt, {2, 1, 0, 0}, halves, 0.125f, 0},
             {"tiled twice, before it wraps", 1, std::nullopt, {2, 1, 0, 0}, halves, -0.125f, 1},
             {"moved half a tile, wrapped round", 1, std::nullopt, {1, 1, 0.5f, 0}, halves, 0.25f, 0},
         }) {
        Material mask("Alpha-Mask-Background");
        mask.SetFloat("_Enabled", enabled);
        if (toMask) mask.SetMatrix("_WorldToMask", *toMask);
        mask.SetVector("_AlphaTex_ST", st);
        if (texture) mask.SetTexture("_AlphaTex", texture);
        EXPECT_NEAR(FactorAt(mask, Vec2(worldX, 0.005f)), factor, 1e-6f) << what;
    }
}

// The mask's edge at 0.51 units runs through the block of pixels 250 and 251.
TEST_F(SoftShadersTest, TheMaskReadsTheSmallestMipmapInABlockWhereItsTextureWraps) {
    Material mask("Alpha-Mask-Background");
    mask.SetFloat("_Enabled", 1);
    // Takes 0.01 off each world x, so the mask now covers -0.49 to 0.51.
    mask.SetMatrix("_WorldToMask", Affine::Of({-0.01f, 0}));
    mask.SetVector("_AlphaTex_ST", {1, 1, 0, 0});
    // Only the smallest level, 4 by 4, is clear, so a 0 inside the mask shows that this level was
    // read.
    mask.SetTexture("_AlphaTex", pages.Levels({255, 255, 0}, 16));
    EXPECT_EQ(FactorAt(mask, glm::ivec2(248, 100)), 1);
    EXPECT_EQ(FactorAt(mask, glm::ivec2(249, 100)), 1);
    // The centre, 0.505, is 0.495 in the mask: still inside, reading the texture at 0.995. Its
    // neighbour 251 reads at 1.005, wrapped to 0.005. That step of 0.99, nearly 16 pixels of the
    // largest level, picks the smallest one. Between 248 and 249 the step is 0.01, so the largest
    // level is read.
    EXPECT_EQ(FactorAt(mask, glm::ivec2(250, 100)), 0);
    EXPECT_EQ(FactorAt(mask, glm::ivec2(251, 100)), 0);
}

// ---- Beside the OpenGL device ----

const Shader SHOWS_WHERE("TestShowsWhere", "vec4 Shade(vec4 color) { return vec4(vWorld, vScreen); }");
const Shader SHOWS_COLOUR("TestShowsColour", "vec4 Shade(vec4 color) { return color; }");

/// Lumpy colours, some of them see-through, with sharp steps.
TexturePtr BusyTexture(int width, int height, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    TexturePtr texture = Texture::Create(width, height);
    for (Pixel& p : texture->EditPixels()) {
        const auto next = [&] { return static_cast<std::uint8_t>(byte(random)); };
        // Braces evaluate from left to right, so the channels take their random bytes in a settled
        // order and a seed gives the same picture again.
        p = {next(), next(), next(), next()};
    }
    return texture;
}

/// A soft disc that is clear at its edges, as an iris's or a mask's shape is.
TexturePtr DiscTexture(int side) {
    TexturePtr texture = Texture::Create(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) / static_cast<float>(side) - 0.5f);
            // Distances are fractions of the side. Alpha is 0 from 0.45 outwards and full within
            // 0.45 - 255 / 2000 = 0.3225, so on a side of 32 the slope is about 4 pixels wide.
            const auto alpha = static_cast<std::uint8_t>(std::clamp((0.45f - distance) * 2000, 0.0f, 255.0f));
            texture->EditPixels()[y * side + x] = {255, 255, 255, alpha};
        }
    }
    return texture;
}

void AddQuad(RenderPass& pass, const Rect& world, Pixel color, float degrees = 0) {
    Batch& batch = pass.batches.back();
    // The batches share the pass's vertices, so indices count from the first vertex of the pass,
    // not of the batch. At least one batch must have been added, as the quad joins the last.
    const auto start = static_cast<std::uint32_t>(pass.vertices.size());
    const Vec2 centre = world.Center();
    const std::array<Vec2, 4> corners{world.min, Vec2(world.max.x, world.min.y), world.max,
                                      Vec2(world.min.x, world.max.y)};
    const std::array<Vec2, 4> uvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    for (int i = 0; i < 4; ++i)
        pass.vertices.push_back({centre + Rotated(corners[i] - centre, degrees), uvs[i], color});
    for (const int i : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(start + i);
}

/// A batch of one page; `shrunk` gives it mipmaps.
Batch& AddBatch(RenderPass& pass, TexturePtr page, const Material* material, bool shrunk = false) {
    Batch& batch = pass.batches.emplace_back();
    batch.pages.push_back({std::move(page), shrunk, true});
    // A plain pointer that owns nothing: the material must live until the last drawing of the
    // pass.
    batch.material = material;
    batch.clip = pass.view;
    return batch;
}

/// What the two devices draw of the same passes, premultiplied, rows from the bottom.
class BesideTheDeviceTest : public testing::Test {
protected:
    static constexpr int WIDTH = 96;
    static constexpr int HEIGHT = 64;

    void SetUp() override {
        _context.Open();
        // A fatal assertion inside Open returns from Open alone, so it is looked for here, before
        // a device is made without a context.
        if (HasFatalFailure()) return;
        _device = MakeGlesDevice();
        _floats.emplace(WIDTH, HEIGHT, GL_RGBA32F);
        // The check looks at whichever framebuffer is bound, so it must come right after the
        // making of its own target. OpenGL ES 3.0 does not promise that 32-bit floats can be drawn
        // into, so this one can fail where the target of bytes is complete.
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE) << "of floats";
        _bytes.emplace(WIDTH, HEIGHT);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE) << "of bytes";
    }

    void TearDown() override {
        // Objects of OpenGL can only be deleted while their context is there, so it closes last.
        // This also runs after a SetUp that failed, when some of these are still empty and reset
        // does nothing.
        _device.reset();
        _bytes.reset();
        _floats.reset();
        _context.Close();
    }

    /// What the device's shaders give, unrounded: drawn into a target of floats.
    std::vector<glm::vec4> DrawFloats(const RenderPass& pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, _floats->Framebuffer());
        _device->DrawToWindow(std::span(&pass, 1));
        std::vector<glm::vec4> drawn(WIDTH * HEIGHT);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_FLOAT, drawn.data());
        glBindFramebuffer(GL_FRAMEBUFFER, _bytes->Framebuffer());
        return drawn;
    }

    static RenderPass Pass(const Rect& viewport, const Rect& view) {
        RenderPass pass;
        pass.viewport = viewport;
        pass.view = view;
        pass.clear = Color{0.2f, 0.3f, 0.4f, 1};
        // Something to blend over.
        AddBatch(pass, BusyTexture(16, 16, 7), nullptr);
        AddQuad(pass, view, {255, 255, 255, 255});
        return pass;
    }

    /// The largest difference in any channel of any pixel, which must be at most 2.
    int WorstDifference(const RenderPass& pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, _bytes->Framebuffer());
        _device->DrawToWindow(std::span(&pass, 1));
        std::vector<Pixel> drawn(WIDTH * HEIGHT);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

        std::map<const Texture*, bool> shrunk;
        for (const Batch& batch : pass.batches) {
            // One batch that shrinks a texture gives it mipmaps for the whole pass, also where a
            // material reads it, as on the device.
            for (const Batch::Page& page : batch.pages) shrunk[page.texture.get()] |= page.shrunk;
        }
        std::map<const Texture*, std::unique_ptr<DevicePage>> pages;
        const auto pageOf = [&](const TexturePtr& texture) -> const soft::Page& {
            auto& page = pages[texture.get()];
            // Built at first use and kept behind a pointer, so the reference holds while others
            // are added. A texture named only by a material is not in shrunk, where indexing then
            // gives false: no mipmaps.
            if (!page) page = std::make_unique<DevicePage>(*texture, shrunk[texture.get()]);
            return page->page;
        };
        soft::Target target(WIDTH, HEIGHT);
        const soft::Band all{0, HEIGHT};
        // The comparison takes in the pixels outside the viewport too, so the whole target starts
        // as opaque black and only the viewport gets the pass's own colour.
        soft::Clear(target, {{0, 0}, {WIDTH, HEIGHT}}, {0, 0, 0, 1}, all);
        if (pass.clear) soft::Clear(target, pass.viewport, *pass.clear, all);
        const soft::ShadingContext context = soft::ShadingContext::Of(pass, pageOf);
        for (const Batch& batch : pass.batches) {
            soft::Call call{.pass = &pass, .batch = &batch};
            for (std::size_t i = 0; i < batch.pages.size(); ++i) call.pages[i] = &pageOf(batch.pages[i].texture);
            if (batch.material) call.shading = soft::ShadingFor(*batch.material, context);
            soft::Draw(target, call, all);
        }

        int worst = 0;
        int differing = 0;
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            const Pixel a = drawn[i], b = target.color[i];
            const int difference =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            // Only pixels that differ by more than 2 are counted, and the first five are printed,
            // so that a broken shader does not flood the log. The worst difference still takes in
            // every pixel.
            if (difference > 2 && differing++ < 5) {
                ADD_FAILURE() << fmt::format("({}, {}) is {} {} {} {} drawn in code, {} {} {} {} by the device",
                                             i % WIDTH, i / WIDTH, b.r, b.g, b.b, b.a, a.r, a.g, a.b, a.a);
            }
            worst = std::max(worst, difference);
        }
        return worst;
    }

private:
    OffscreenContext _context;
    std::unique_ptr<RenderDevice> _device;
    std::optional<OffscreenTarget> _bytes;   // as the window's
    std::optional<OffscreenTarget> _floats;  // what the shaders give, unrounded
};

TEST_F(BesideTheDeviceTest, LitPicturesMatch) {
    Material lit("Lit");
    RenderPass pass = Pass({{0, 0}, {WIDTH, HEIGHT}}, {{-3, -2}, {3, 2}});
    AddBatch(pass, BusyTexture(24, 20, 11), &lit);
    AddQuad(pass, {{-2.5f, -1.5f}, {1.5f, 1.8f}}, {255, 255, 255, 255}, 17);
    AddQuad(pass, {{-1, -1.9f}, {2.9f, 0.5f}}, {180, 90, 40, 200}, -31);
    EXPECT_LE(WorstDifference(pass), 2);
}

// The game's veil, its colour faded in, over a view that is wider than it is high.
TEST_F(BesideTheDeviceTest, AnIrisMatchesAsItOpensAndCloses) {
    const TexturePtr shape = DiscTexture(32);
    // The hole's side is the scale times the width of 96 pixels: from 240, which more than covers
    // the picture, down to under 5 and then none.
    for (const float scale : {2.5f, 0.7f, 0.3f, 0.05f, 0.0f}) {
        Material iris("Iris");
        iris.SetVector("_MaskPosition", {0.4f, 0.55f, 0, 0});
        iris.SetFloat("_Scale", scale);
        iris.SetTexture("_MaskTex", shape);
        RenderPass pass = Pass({{0, 0}, {WIDTH, HEIGHT}}, {{0, 0}, {960, 640}});
        AddBatch(pass, Picture::White().Data().texture, &iris);
        AddQuad(pass, pass.view, {73, 46, 59, 204});
        EXPECT_LE(WorstDifference(pass), 2) << "scale " << scale;
    }
}

// A mask that turns and scales with its object; with its texture mipmapped, in a viewport whose corner is odd.
TEST_F(BesideTheDeviceTest, MaskedPicturesMatchWhetherEnabledTiledOrLeftUnset) {
    const TexturePtr picture = BusyTexture(20, 20, 5);
    struct Case {
        const char* what;
        std::optional<float> enabled;  // none: nothing set but the shader
        glm::vec4 st;
        bool mipmapped;
    };
    for (const auto& [what, enabled, st, mipmapped] : std::initializer_list<Case>{
             {"unset", std::nullopt, {}, false},
             {"disabled", 0, {1, 1, 0, 0}, false},
             {"enabled", 1, {1, 1, 0, 0}, false},
             {"enabled, mipmapped", 1, {1, 1, 0, 0}, true},
             {"tiled and moved", 1, {2.3f, 1.6f, 0.3f, -0.2f}, false},
             {"tiled and moved, mipmapped", 1, {2.3f, 1.6f, 0.3f, -0.2f}, true},
         }) {
        // Its own, as the device keeps the mipmaps of a texture once made.
        const TexturePtr shape = DiscTexture(32);
        Material mask("Alpha-Mask-Background");
        if (enabled) {
            mask.SetFloat("_Enabled", *enabled);
            // Of places the mask in the world, moved, turned and scaled; the shader needs the way
            // back, from the world to the mask.
            mask.SetMatrix("_WorldToMask", Affine::Of({0.3f, -0.2f}, 25, {2.6f, 1.9f}).Inverse());
            mask.SetVector("_AlphaTex_ST", st);
            mask.SetTexture("_AlphaTex", shape);
        }
        // From (3, 1) to (94, 60). Mipmaps are chosen by blocks of 2 by 2 pixels, and blocks
        // counted from this odd corner instead of the target's would pair other pixels, which
        // shows where the mask's texture wraps.
        RenderPass pass = Pass({{3, 1}, {WIDTH - 2, HEIGHT - 4}}, {{-1.6f, -1}, {1.7f, 1.3f}});
        // The mask's shape drawn small elsewhere is why it has mipmaps.
        if (mipmapped) {
            // The batch marks the texture as shrunk, and WorstDifference carries that over to the
            // mask, which reads the same texture. The quad is between 5 and 6 pixels wide for a
            // texture of 32.
            AddBatch(pass, shape, nullptr, true);
            AddQuad(pass, {{1.2f, 0.9f}, {1.4f, 1.1f}}, {255, 255, 255, 255});
        }
        AddBatch(pass, picture, &mask);
        AddQuad(pass, {{-1.5f, -0.9f}, {1.6f, 1.2f}}, {255, 255, 255, 255}, 8);
        EXPECT_LE(WorstDifference(pass), 2) << what;
    }
}

// Each pixel its own colour, and the device's own inputs for each: the shaders' floats must be the same to the last
// bit, which rounding to bytes would mostly hide.
TEST_F(BesideTheDeviceTest, TheShadersGiveTheDevicesFloatsToTheLastBit) {
    // One white pixel reads the same wherever it is sampled, so filtering cannot bring in a
    // difference and only the shaders' arithmetic is compared.
    const TexturePtr solid = Texture::Create(1, 1, {255, 255, 255, 255});
    Material iris("Iris");
    iris.SetVector("_MaskPosition", {0.4f, 0.55f, 0, 0});
    iris.SetFloat("_Scale", 0.3f);
    iris.SetTexture("_MaskTex", solid);
    Material mask("Alpha-Mask-Background");
    mask.SetFloat("_Enabled", 0.3f);
    mask.SetMatrix("_WorldToMask", Affine::Of({0.3f, -0.2f}, 25, {2.6f, 1.9f}).Inverse());
    mask.SetVector("_AlphaTex_ST", {2.3f, 1.6f, 0.3f, -0.2f});
    mask.SetTexture("_AlphaTex", solid);

    RenderPass pass;
    pass.viewport = {{0, 0}, {WIDTH, HEIGHT}};
    pass.view = {{-1.6f, -1}, {1.7f, 1.3f}};
    Batch& batch = AddBatch(pass, Picture::White().Data().texture, nullptr);
    // The target is taken below for the bare output of the shader, so nothing may be blended into
    // it.
    batch.solid = true;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    const Vec2 pixel = pass.view.Size() / Vec2(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const auto next = [&] { return static_cast<std::uint8_t>(byte(random)); };
            // Each quad covers just its own pixel, with the same colour at all four corners. Going
            // by rows from the bottom, quad y * WIDTH + x belongs to the same place in what
            // DrawFloats returns.
            AddQuad(pass, Rect::FromCenter(pass.view.min + (Vec2(x, y) + 0.5f) * pixel, pixel),
                    {next(), next(), next(), next()});
        }
    }
    const auto drawnWith = [&](const Material& material) {
        // Only the material changes between drawings. The geometry stays as it is, so the inputs
        // recorded by the first two drawings are also those of the three that follow.
        pass.batches.back().material = &material;
        return DrawFloats(pass);
    };
    // The temporary material lives to the end of the statement, which is long enough for the
    // drawing that points at it.
    const std::vector<glm::vec4> where = drawnWith(Material(SHOWS_WHERE.name));
    const std::vector<glm::vec4> colours = drawnWith(Material(SHOWS_COLOUR.name));
    const DevicePage white(*Picture::White().Data().texture, false), page(*solid, false);
    const soft::ShadingContext context = soft::ShadingContext::Of(
        pass, [&](const TexturePtr& texture) -> auto& { return texture == solid ? page.page : white.page; });

    Material lit("Lit");
    for (const Material* material : {&iris, &mask, &lit}) {
        const std::vector<glm::vec4> drawn = drawnWith(*material);
        const soft::Shading shading = soft::ShadingFor(*material, context);
        int differing = 0;
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            // The shader wrote the world position to red and green and the screen position to blue
            // and alpha.
            const soft::Fragment at{.world = {where[i].x, where[i].y}, .screen = {where[i].z, where[i].w}};
            const glm::vec4 shaded = shading(colours[i], at);
            if (shaded != drawn[i] && differing++ < 3) {
                // Nine significant digits are enough to tell any two different floats apart, so a
                // difference in the last bit can be seen in the message.
                ADD_FAILURE() << fmt::format(
                    "{} at ({}, {}): {:.9g} {:.9g} {:.9g} {:.9g} in code, {:.9g} {:.9g} {:.9g} "
                    "{:.9g} by the device",
                    material->GetShader()->name, i % WIDTH, i / WIDTH, shaded.r, shaded.g, shaded.b, shaded.a,
                    drawn[i].r, drawn[i].g, drawn[i].b, drawn[i].a);
            }
        }
        EXPECT_EQ(differing, 0) << material->GetShader()->name;
    }
}

}  // namespace
