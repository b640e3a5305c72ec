/*
 * Cuts sprites and UI graphics to the opaque part of a mask texture, with a shader and a C++
 * counterpart for software rendering. Each late update works out the mask's frame and writes all
 * mask values to the marked sprites' materials, but only if they differ from the last ones
 * written. A UI graphic gets its values through SetMask instead. The two shading versions do the
 * same sum, so a change to one belongs in the other as well.
 */
#include "foundation/masks/masking.h"

#include "engine/render/soft/soft_shading.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "foundation/common/letters.h"

namespace Zelva {
namespace {

constexpr float SMALLEST_CHANGE = 1e-5f;

// Reads the material once and returns the function that shades single pixels, which saves lookups
// by name for each of them. The page is held by pointer, so it has to outlive that function.
soft::Shading MaskedSpriteShading(const Material& material, const soft::ShadingContext& context) {
    const glm::mat3 worldToMask = material.GetMatrix("_WorldToMask");
    const glm::vec4 st = material.GetVector("_AlphaTex_ST");
    const Vec2 tiling(st.x, st.y);
    const Vec2 offset(st.z, st.w);
    const float enabled = material.GetFloat("_Enabled");
    const soft::Page* page = &context.PageFor(material, "_AlphaTex");
    const auto toMask = [worldToMask](Vec2 world) {
        // The compiler adds the third column, times 1, before the second.
        return (Vec2(worldToMask[0]) * world.x + Vec2(worldToMask[2])) + Vec2(worldToMask[1]) * world.y;
    };
    // Mask points run from -0.5 to 0.5. With a tiling of 2 and no offset, -0.25 gives 0.5 and 0.25
    // gives 1.5, which wraps to 0.5, so the texture repeats.
    const auto toTexture = [=](Vec2 point) { return soft::Fract((point + 0.5f) * tiling + offset); };
    soft::ShadingContext pixels = context;
    // The returned function keeps this copy but has its page already, so the lookup is not kept
    // with it.
    pixels.pageOf = nullptr;
    return [=](const glm::vec4& color, const soft::Fragment& at) {
        const Vec2 point = toMask(at.world);
        // Gives 1 up to and including the edge: (0.3, -0.5) is inside, (0.3, -0.6) is outside and
        // gives 0.
        const float inside = soft::Step(std::max(std::abs(point.x), std::abs(point.y)), 0.5f);
        const Vec2 uv = toTexture(point);
        // Across a wrap of fract(), as at the mask's edges, the block reads the smallest mipmap.
        const Vec2 step = pixels.worldPerPixel;
        const Vec2 corner = at.world + pixels.ToBlockCorner(at) * step;
        const Vec2 cornerUv = corner == at.world ? uv : toTexture(toMask(corner));
        const float lod = soft::LevelOfDetail(*page, toTexture(toMask(corner + Vec2(step.x, 0))) - cornerUv,
                                              toTexture(toMask(corner + Vec2(0, step.y))) - cornerUv);
        const float alpha = soft::Sample(*page, uv, lod, 0).a;
        // With _Enabled at 0 the factor is 1 and the colour passes unchanged. Otherwise all four
        // channels shrink together, so a mask alpha of 0.5 halves each.
        return color * soft::Mix(1.0f, inside * alpha, enabled);
    };
}

// ApplyTo sets these uniforms and MaskedSpriteShading reads them by the same names, so a rename
// has to reach all three.
const Shader MASKED_SPRITE_SHADER("Alpha-Mask-Background", R"(
    uniform mat3 _WorldToMask;
    uniform vec4 _AlphaTex_ST;
    uniform float _Enabled;
    uniform sampler2D _AlphaTex;
    vec4 Shade(vec4 color) {
        vec2 point = (_WorldToMask * vec3(vWorld, 1.0)).xy;
        float inside = step(max(abs(point.x), abs(point.y)), 0.5);
        float alpha = texture(_AlphaTex, fract((point + 0.5) * _AlphaTex_ST.xy + _AlphaTex_ST.zw)).a;
        return color * mix(1.0, inside * alpha, _Enabled);
    })",
                                  MaskedSpriteShading);

bool IsMarkedForMasking(const Material& material) {
    return Letters::EqualIgnoringCase(material.GetTag("ToMasked"), "true");
}

// Drops differences too small to see, which would otherwise cause a new push to every sprite. Slow
// changes still add up, because the comparison is with the stored value.
void Change(Vec2& value, Vec2 to) {
    if (Distance(value, to) >= SMALLEST_CHANGE) value = to;
}

}  // namespace

REGISTER_COMPONENT(Masking);
REGISTER_COMPONENT(InspectorMaterialModifier);

void MaskValues::ApplyTo(Material& material) const {
    if (texture) material.SetTexture("_AlphaTex", texture);
    material.SetVector("_AlphaTex_ST", {tiling, offset});
    material.SetMatrix("_WorldToMask", worldToMask);
    material.SetFloat("_Enabled", enabled ? 1 : 0);
}

void Masking::Describe(Fields& fields) {
    fields("mainTex", mainTex)("mainTexTiling", _values.tiling)("mainTexOffset", _values.offset)("isMaskingEnabled",
                                                                                                 _values.enabled);
}

void Masking::Awake() {
    if (mainTex) SetMainTex(mainTex.ToTexture());
    // The sprite starts hidden but has to exist, since the other methods use it without a check.
    Object()->GetOrAddComponent<Sprite>()->SetEnabled(false);
}

void Masking::SetMainTexTiling(Vec2 tiling) { Change(_values.tiling, tiling); }

void Masking::SetMainTexOffset(Vec2 offset) { Change(_values.offset, offset); }

bool Masking::DisplayMaskReference() const { return GetComponent<Sprite>()->IsEnabled(); }

void Masking::SetDisplayMaskReference(bool display) { GetComponent<Sprite>()->SetEnabled(display); }

Vec2 Masking::MaskSize() const {
    const auto rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : Vec2(1);
}

void Masking::LateUpdate() {
    // A mask of 2 by 4 at the origin, neither turned nor scaled, takes the world point (1, 2) to
    // (0.5, 0.5), its corner.
    _values.worldToMask = (Object()->WorldMatrix() * Affine::Of({}, 0, MaskSize())).Inverse();
    // _pushed is empty at first, so the first pass always writes. After that a sprite gets values
    // only when one of them changes.
    if (std::exchange(_pushed, _values) == _values) return;

    const auto reference = GetComponent<Sprite>();
    reference->picture = MainTex() ? Picture::FromTexture(MainTex()) : Picture();
    reference->size = MaskSize();

    const auto group = Object()->Parent();
    if (!group) return;
    // Inactive sprites are included, because switching one on later does not cause a push.
    for (const auto& sprite : group->GetComponentsInChildren<Sprite>(Include::Inactive)) {
        if (sprite->Object() != group && sprite != reference && IsMarkedForMasking(sprite->material))
            _values.ApplyTo(sprite->material);
    }
}

// The values are written once per call, so a mask that moves needs a new call.
void InspectorMaterialModifier::SetMask(MaskValues values) {
    _values = std::move(values);
    const auto graphic = GetComponent<Graphic>();
    graphic->material = GetModifiedMaterial(graphic->material);
}

Material InspectorMaterialModifier::GetModifiedMaterial(Material baseMaterial) const {
    _values.ApplyTo(baseMaterial);
    return baseMaterial;
}

}  // namespace Zelva
