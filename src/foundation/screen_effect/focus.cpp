/*
 * Draws a veil whose hole has the shape of a mask texture, and opens or closes it by tweening one
 * material value. The setters write position, scale and mask into the image's material, where the
 * shader reads them. The shading exists twice, in GLSL and in C++ for the software renderer, so a
 * change to one must be made in the other.
 */
#include "foundation/screen_effect/focus.h"

#include "engine/core/screen.h"
#include "engine/render/soft/soft_shading.h"
#include "engine/ui/image.h"

namespace Zelva {
namespace {

soft::Shading IrisShading(const Material& material, const soft::ShadingContext& context) {
    const Vec2 position(material.GetVector("_MaskPosition"));
    const Vec2 viewSize = context.viewSize;
    // The hole's width in pixels; the lower bound keeps the divisions defined at scale 0. On a
    // 1920 x 1080 view, scale 2.5 gives 4800. With the hole centred on one corner, the opposite
    // corner is then (0.4, 0.225) away, a distance of 0.46, which is inside a round hole of radius
    // 0.5.
    const float across = viewSize.x * std::max(material.GetFloat("_Scale"), 0.0001f);
    const soft::Page* mask = &context.PageFor(material, "_MaskTex");
    // The hole moves 1 / across of the texture a pixel, either way.
    const float lod = soft::LevelOfDetail(*mask, {1 / across, 0}, {0, 1 / across});
    return [=](const glm::vec4& color, const soft::Fragment& at) {
        // Both axes are divided by the same width, so the mask keeps its proportions on a wide
        // screen.
        const Vec2 offset = (at.screen - position) * viewSize / across;
        const float hole =
            std::max(std::abs(offset.x), std::abs(offset.y)) < 0.5f ? soft::Sample(*mask, offset + 0.5f, lod, 0).a : 0;
        return color * (1 - hole);
    };
}

// At scale 1 the mask texture is as large as the screen is wide, so that at 2.5 a round hole clears every corner.
const Shader IRIS("Iris", R"(
    uniform vec4 _MaskPosition;
    uniform float _Scale;
    uniform sampler2D _MaskTex;
    vec4 Shade(vec4 color) {
        vec2 offset = (vScreen - _MaskPosition.xy) * uViewSize / (uViewSize.x * max(_Scale, 0.0001));
        float hole = max(abs(offset.x), abs(offset.y)) < 0.5 ? texture(_MaskTex, offset + 0.5).a : 0.0;
        return color * (1.0 - hole);
    })",
                  IrisShading);

}  // namespace

REGISTER_COMPONENT(Focus);

void Focus::Awake() {
    _image = GetComponent<Image>();
    _image->material = Material(IRIS.name);
    SetTexture2D(_shape.ToTexture());
}

void Focus::SetPosition(Vec2 position) {
    // Turns pixels into fractions of the screen, the unit the shader compares with: (480, 810) on
    // 1920 x 1080 becomes (0.25, 0.75).
    _image->material.SetVector("_MaskPosition", {position / Screen::Size(), 0, 0});
}

void Focus::SetAlpah(float alpha) { _image->SetAlpha(alpha); }

void Focus::SetTexture2D(TexturePtr texture2D) { _image->material.SetTexture("_MaskTex", std::move(texture2D)); }

void Focus::SetSize(float size) { _image->material.SetFloat("_Scale", size); }

void Focus::Change(float radius, float duration, Action endCallback) {
    // The radius is a scale, as CLOSED and OPEN are, and not a length in pixels. The curve is read
    // here, so SetEase must be called before Change to affect it.
    Tween::MaterialFloat(_image, "_Scale", radius, duration).SetEase(_ease).OnComplete(endCallback);
}

}  // namespace Zelva
