/*
 * Gives shader twins what they need beyond their material: ShadingFor passes them a pass's
 * context, whose block corners and pixel scale let a texture read's level of detail match the
 * software renderer's.
 */
#include "engine/render/soft/soft_shading.h"

#include "engine/render/picture.h"

namespace engine::soft {

namespace {

/// The viewport covers whole pixels, its corners rounded.
Vec2 PixelsAcross(Vec2 min, Vec2 size) { return glm::round(min + size) - glm::round(min); }

}  // namespace

ShadingContext ShadingContext::Of(const RenderPass& pass, PageOf pageOf) {
    // The scale divides by whole pixels, while viewSize stays unrounded: edges at 0.4 and 10.6
    // cover 11 pixels but measure 10.2.
    return {.viewportMin = pass.viewport.min,
            .viewSize = pass.viewport.Size(),
            .worldPerPixel = pass.view.Size() / PixelsAcross(pass.viewport.min, pass.viewport.Size()),
            .pageOf = std::move(pageOf)};
}

const Page& ShadingContext::PageFor(const Material& material, std::string_view name) const {
    const TexturePtr texture = material.GetTexture(name);
    return pageOf(texture ? texture : Picture::White().Data().texture);
}

Vec2 ShadingContext::ToBlockCorner(const Fragment& at) const {
    // At a pixel's centre, `screen` is half a pixel past a whole number of them.
    const glm::ivec2 pixel(glm::floor(at.screen * PixelsAcross(viewportMin, viewSize) + glm::round(viewportMin)));
    // The lowest bit tells the place within the block: pixel (5, 8) gives (-1, 0).
    return -Vec2(pixel & 1);
}

Shading ShadingFor(const Material& material, const ShadingContext& context) {
    const Shader* shader = material.GetShader();
    return shader && shader->twin ? shader->twin(material, context) : Shading();
}

float LevelOfDetail(const Page& page, Vec2 right, Vec2 up) {
    if (page.levels.empty()) return 0;
    const Vec2 size(page.levels[0].width, page.levels[0].height);
    // The longer step decides: 4 texels a pixel give 2, and magnified pages give negative levels.
    return std::log2(std::max(Length(right * size), Length(up * size)));
}

}  // namespace engine::soft
