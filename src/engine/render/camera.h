#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClear { Color, Nothing };
BOOST_DESCRIBE_ENUM(CameraClear, Color, Nothing)

/// An upright orthographic view of the world, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera"; false when there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    void Describe(Fields& fields) override;

    /// The viewport in screen pixels.
    Rect PixelRect() const;
    float Aspect() const;
    /// The part of the world that it shows.
    Rect WorldRect() const;

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewportPoint) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;

    /// Draws the view into a new texture at once, enabled or not. The view keeps its height and takes the texture's
    /// shape. Without a graphics device the texture has the background colour.
    TexturePtr RenderToTexture(int width, int height) const;
    /// The same for any rectangle of the world.
    TexturePtr RenderToTexture(int width, int height, const Rect& worldRect) const;

    float orthographicSize = 3.6f;  // half the view's height, in units
    float depth = 0;                // higher draws later
    CameraClear clear = CameraClear::Color;
    Color backgroundColor{0, 0, 0, 1};
    LayerMask cullingMask;
    Rect viewport{{0, 0}, {1, 1}};  // fractions of the screen

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
