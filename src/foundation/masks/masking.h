#pragma once

#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "foundation/library.h"

namespace Zelva {

/// What the shader "Alpha-Mask-Background" needs to cut a picture to a mask.
struct MaskValues {
    /// Sets them on a material; a missing texture leaves the one that it has.
    void ApplyTo(Material& material) const;
    bool operator==(const MaskValues&) const = default;

    Affine worldToMask;  // into the frame in which the mask measures 1 by 1
    Vec2 tiling{1, 1};
    Vec2 offset;
    TexturePtr texture;
    bool enabled = true;
};

/// Cuts the sprites below its parent to the opaque part of a texture, which moves, turns and scales with this object.
/// Only sprites whose material has the tag ToMasked are cut:
/// `material: {shader: Alpha-Mask-Background, tags: {ToMasked: "true"}}`.
class Masking : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsMaskingEnabled() const { return _values.enabled; }
    void SetMaskingEnabled(bool enabled) { _values.enabled = enabled; }
    const TexturePtr& MainTex() const { return _values.texture; }
    void SetMainTex(TexturePtr texture) { _values.texture = std::move(texture); }
    Vec2 MainTexTiling() const { return _values.tiling; }
    void SetMainTexTiling(Vec2 tiling);
    Vec2 MainTexOffset() const { return _values.offset; }
    void SetMainTexOffset(Vec2 offset);

    /// Whether the mask itself is drawn, to see where it lies.
    bool DisplayMaskReference() const;
    void SetDisplayMaskReference(bool display);

private:
    void Awake() override;
    void LateUpdate() override;
    Vec2 MaskSize() const;

    Picture mainTex;
    MaskValues _values;
    std::optional<MaskValues> _pushed;  // what the sprites have
};

/// Cuts the UI graphic on its object to a mask.
class InspectorMaterialModifier : public Component {
public:
    void SetMask(MaskValues values);
    Material GetModifiedMaterial(Material baseMaterial) const;

private:
    MaskValues _values;
};

}  // namespace Zelva
