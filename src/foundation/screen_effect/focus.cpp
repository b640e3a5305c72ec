#include "foundation/screen_effect/focus.h"

#include "engine/core/screen.h"
#include "engine/ui/image.h"

namespace Zelva {
namespace {

// At scale 1 the mask texture is as large as the screen is wide, so that at 2.5 a round hole clears every corner.
const Shader IRIS("Iris", R"(
    uniform vec4 _MaskPosition;
    uniform float _Scale;
    uniform sampler2D _MaskTex;
    vec4 Shade(vec4 color) {
        vec2 offset = (vScreen - _MaskPosition.xy) * uViewSize / (uViewSize.x * max(_Scale, 0.0001));
        float hole = max(abs(offset.x), abs(offset.y)) < 0.5 ? texture(_MaskTex, offset + 0.5).a : 0.0;
        return color * (1.0 - hole);
    })");

}  // namespace

REGISTER_COMPONENT(Focus);

void Focus::Awake() {
    _image = GetComponent<Image>();
    _image->material = Material(IRIS.name);
    SetTexture2D(_shape.ToTexture());
}

void Focus::SetPosition(Vec2 position) {
    _image->material.SetVector("_MaskPosition", {position / Screen::Size(), 0, 0});
}

void Focus::SetAlpah(float alpha) { _image->SetAlpha(alpha); }

void Focus::SetTexture2D(TexturePtr texture2D) { _image->material.SetTexture("_MaskTex", std::move(texture2D)); }

void Focus::SetSize(float size) { _image->material.SetFloat("_Scale", size); }

void Focus::Change(float radius, float duration, Action endCallback) {
    Tween::MaterialFloat(_image, "_Scale", radius, duration).SetEase(_ease).OnComplete(endCallback);
}

}  // namespace Zelva
