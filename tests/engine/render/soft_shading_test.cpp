#include "engine/render/soft/soft_shading.h"

#include <gtest/gtest.h>

#include "engine/render/picture.h"

using namespace engine;

namespace {

/// Scales the colour by `_Gain` and by the number of levels of `_Page`'s page.
soft::Shading GainShading(const Material& material, const soft::ShadingContext& context) {
    const float gain =
        material.GetFloat("_Gain") * static_cast<float>(context.PageFor(material, "_Page").levels.size());
    return [gain](const glm::vec4& color, const soft::Fragment&) { return color * gain; };
}

const Shader GAIN("TestGainInCode", R"(
    uniform float _Gain;
    uniform sampler2D _Page;
    vec4 Shade(vec4 color) { return color * _Gain; })",
                  GainShading);
const Shader GLSL_ONLY("TestGlslOnly", "vec4 Shade(vec4 color) { return color; }");

/// Gives one page of three levels, and notes the textures asked for.
struct Pages {
    soft::ShadingContext Context(const RenderPass& pass) {
        return soft::ShadingContext::Of(pass, [this](const TexturePtr& texture) -> const soft::Page& {
            asked.push_back(texture);
            return page;
        });
    }

    soft::Page page{.levels = {{4, 4}, {2, 2}, {1, 1}}};
    std::vector<TexturePtr> asked;
};

TEST(SoftShadingTest, AShaderWithATwinShadesWithTheMaterialsValuesAndOthersDrawPlainly) {
    Pages pages;
    const auto context = pages.Context({});
    EXPECT_FALSE(soft::ShadingFor(Material(), context));
    EXPECT_FALSE(soft::ShadingFor(Material(GLSL_ONLY.name), context));
    EXPECT_TRUE(pages.asked.empty());

    Material material(GAIN.name);
    material.SetFloat("_Gain", 0.5f);
    const soft::Shading shading = soft::ShadingFor(material, context);
    ASSERT_TRUE(shading);
    EXPECT_EQ(shading(glm::vec4(0.5f), {}), glm::vec4(0.75f));
}

// As the OpenGL device binds the white picture for a sampler that is not set.
TEST(SoftShadingTest, AMaterialsTexturesPageIsAskedForAndTheWhitePicturesWhenItHasNone) {
    Pages pages;
    const auto context = pages.Context({});
    Material material(GAIN.name);
    context.PageFor(material, "_Page");
    const TexturePtr texture = Texture::Create(2, 2);
    material.SetTexture("_Page", texture);
    context.PageFor(material, "_Page");
    EXPECT_EQ(pages.asked, (std::vector<TexturePtr>{Picture::White().Data().texture, texture}));
}

TEST(SoftShadingTest, APassGivesItsViewportAndHowFarTheWorldMovesAPixel) {
    RenderPass pass;
    pass.viewport = {{10, 20}, {410, 320}};
    pass.view = {{-2, -1}, {2, 2}};
    const soft::ShadingContext context = soft::ShadingContext::Of(pass, {});
    EXPECT_EQ(context.viewSize, Vec2(400, 300));
    EXPECT_EQ(context.worldPerPixel, Vec2(0.01f, 0.01f));
}

// Blocks of 2 by 2 are counted from the target's corner, not the viewport's, whose corners are rounded.
TEST(SoftShadingTest, AFragmentFindsTheLowerLeftPixelOfItsBlock) {
    struct Case {
        Rect viewport;
        glm::ivec2 pixel;  // in the target
        Vec2 toCorner;
    };
    for (const auto& [viewport, pixel, toCorner] : std::initializer_list<Case>{
             {{{0, 0}, {8, 6}}, {0, 0}, {0, 0}},
             {{{0, 0}, {8, 6}}, {5, 2}, {-1, 0}},
             {{{0, 0}, {8, 6}}, {7, 5}, {-1, -1}},
             {{{3, 1}, {11, 7}}, {3, 1}, {-1, -1}},
             {{{3, 1}, {11, 7}}, {4, 2}, {0, 0}},
             {{{2.6f, 0.8f}, {10.6f, 6.8f}}, {4, 1}, {0, -1}},
         }) {
        RenderPass pass;
        pass.viewport = viewport;
        pass.view = {{0, 0}, {1, 1}};
        const soft::ShadingContext context = soft::ShadingContext::Of(pass, {});
        const Vec2 low = glm::round(viewport.min);
        const Vec2 screen = (Vec2(pixel) + 0.5f - low) / (glm::round(viewport.max) - low);
        EXPECT_EQ(context.ToBlockCorner({.screen = screen}), toCorner) << pixel.x << ", " << pixel.y;
    }
}

// The length of the larger of the two steps, in texels; not the largest of their parts.
TEST(SoftShadingTest, TheLevelOfDetailIsTheLog2OfTheTexelsOfTheLongerStep) {
    struct Case {
        Vec2 right;
        Vec2 up;
        float lod;
    };
    const soft::Page page{.levels = {{64, 32}}};
    for (const auto& [right, up, lod] : std::initializer_list<Case>{
             {{1 / 64.0f, 0}, {0, 1 / 32.0f}, 0},
             {{4 / 64.0f, 0}, {0, 1 / 32.0f}, 2},
             {{0, 1 / 32.0f}, {-0.5f / 64, 0}, 0},
             {{0.75f / 64, 1 / 32.0f}, {0, 0}, 0.3219281f},
             {{1 / 64.0f, 1 / 32.0f}, {-1 / 64.0f, 1 / 32.0f}, 0.5f},
         }) {
        EXPECT_FLOAT_EQ(soft::LevelOfDetail(page, right, up), lod) << right.x << ", " << right.y;
    }
}

TEST(SoftShadingTest, BuiltInFunctionsKeepGlslsEdges) {
    EXPECT_EQ(soft::Step(0.5f, 0.5f), 1);
    EXPECT_EQ(soft::Step(0.5f, std::nextafter(0.5f, 0.0f)), 0);
    EXPECT_EQ(soft::Fract(-0.25f), 0.75f);
    EXPECT_EQ(soft::Fract(3.0f), 0);
    // A tiny step below a whole number is a whole one in floats: the result may be 1.
    EXPECT_EQ(soft::Fract(-1e-9f), 1);
    EXPECT_EQ(soft::Fract(Vec2(1.25f, -0.75f)), Vec2(0.25f, 0.25f));
}

}  // namespace
