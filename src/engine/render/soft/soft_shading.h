#pragma once

#include <cmath>
#include <string_view>
#include <type_traits>

#include "engine/render/material.h"
#include "engine/render/soft/soft_draw.h"

// A shader's twin in C++: what its GLSL does to a pixel, with the same floats in the same order, so that drawing
// without a graphics device gives the same picture. Each one sits beside its GLSL:
//
//   soft::Shading GreyShading(const Material& material, const soft::ShadingContext& context) {
//       const float amount = material.GetFloat("_Amount");  // once a batch, not once a pixel
//       return [amount](const glm::vec4& color, const soft::Fragment&) {
//           return glm::vec4(soft::Mix(glm::vec3(color), glm::vec3(color.g), amount), color.a);
//       };
//   }
//   const Shader GREY("Grey", "...", GreyShading);
namespace engine::soft {

/// What a twin reads besides its material, the same for every batch of a pass.
struct ShadingContext {
    /// The device's copy of a texture, which lives while the batch is drawn. Never given null.
    using PageOf = std::function<const Page&(const TexturePtr& texture)>;

    /// For the batches of the pass.
    static ShadingContext Of(const RenderPass& pass, PageOf pageOf);

    /// The page of a material's texture, or of the white picture when it has none, as the OpenGL device binds it.
    const Page& PageFor(const Material& material, std::string_view name) const;
    /// The software renderer shades pixels in blocks of 2 by 2, from the target's lower left corner, and takes the
    /// level of detail of a texture read from the differences of its coordinates across the block: from the block's
    /// lower left pixel to the one on its right and to the one above it. This is the way from a fragment to that
    /// pixel, in pixels: 0 or -1 each.
    Vec2 ToBlockCorner(const Fragment& at) const;

    Vec2 viewportMin;    // the lower left corner of the pass's viewport in the target, in pixels
    Vec2 viewSize;       // `uViewSize`: the size of the pass's viewport, in pixels
    Vec2 worldPerPixel;  // how far `world` moves to the next pixel on the right (x) and the next one up (y)
    PageOf pageOf;
};

/// Makes a batch's shading from its material, with the properties looked up once.
using ShadingMaker = Shader::MakeShading;
static_assert(std::is_same_v<ShadingMaker, Shading (*)(const Material&, const ShadingContext&)>);

/// Empty when the material has no shader, or one without a twin: the batch is then drawn plainly.
Shading ShadingFor(const Material& material, const ShadingContext& context);

/// The level of detail that `texture(page, coordinate, bias)` adds the bias to: the log2 of the texels that one
/// pixel spans, where the coordinate moves by `right` to the next pixel on the right and by `up` to the one above.
float LevelOfDetail(const Page& page, Vec2 right, Vec2 up);

// GLSL's built-in functions as the software renderer runs them.

inline float Step(float edge, float x) { return x < edge ? 0.0f : 1.0f; }
inline float Fract(float x) { return x - std::floor(x); }
inline Vec2 Fract(Vec2 v) { return {Fract(v.x), Fract(v.y)}; }
/// In this order: others differ in the last bit. Where the GLSL mixes a value with itself, the compiler keeps the
/// value as it is, and so must the twin.
template <class T>
T Mix(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

}  // namespace engine::soft
