#pragma once

#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Image;
}

namespace Zelva {

/// An iris: a veil over the whole screen with a hole in the shape of a texture.
class Focus : public Component {
public:
    static constexpr float CLOSED = 0;
    static constexpr float OPEN = 2.5f;

    void Describe(Fields& fields) override { fields("shape", _shape); }

    /// The middle of the hole, in screen pixels.
    void SetPosition(Vec2 position);
    void SetAlpah(float alpha);
    /// An ease or an authored curve.
    void SetEase(Curve type) { _ease = std::move(type); }
    void SetTexture2D(TexturePtr texture2D);
    void SetSize(float size);
    void Change(float radius, float duration, Action endCallback = {});

private:
    void Awake() override;

    Ref<Image> _image;
    Picture _shape;  // of the hole, until a texture is set
    Curve _ease = Ease::OutQuad;
};

}  // namespace Zelva
