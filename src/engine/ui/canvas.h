#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic;

/// Camera: it fills its camera's view and follows it. Without a living camera it behaves as Overlay: it is drawn over
/// everything, and its world positions are screen pixels. World: it stays where its object is put.
BOOST_DEFINE_ENUM_CLASS(CanvasMode, Camera, Overlay, World)

/// Draws the graphics on and below its object in hierarchy order, as one renderer among the sprites.
/// A canvas below another takes that one's mode and camera, and has only its own sorting order.
class Canvas : public Renderer {
public:
    /// The enabled canvases that sort on their own, the frontmost first.
    static std::vector<Ref<Canvas>> FrontToBack();
    /// Fits every canvas to its camera and settles all layouts now, as the end of the frame would.
    static void ForceUpdateAll();

    void Describe(Fields& fields) override;

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// The camera it was given, if that still lives.
    Ref<Camera> WorldCamera() const { return _camera; }
    void SetWorldCamera(Ref<Camera> camera);
    /// The camera through which it is seen and touched; none for an overlay.
    Ref<Camera> ViewCamera() const;

    Ref<RectTransform> GetRectTransform() const { return GetComponent<RectTransform>(); }
    /// Screen pixels a canvas pixel.
    float ScaleFactor() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    /// The frontmost graphic that takes a touch at a screen point.
    Ref<Graphic> Raycast(Vec2 screen);
    /// False for a nested canvas that is drawn as a part of the outer one.
    bool SortsOnItsOwn() const { return overrideSorting || &Root() == this; }
    /// Takes its size and pose from its camera or the screen. This happens in every frame.
    void FitToView();

    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    std::optional<Rect> OverlayView() const override;
    bool IsCanvas() const override { return true; }

    bool overrideSorting = true;
    bool takesInput = true;

private:
    void AddRequired() override { Object()->GetOrAddComponent<RectTransform>(); }
    void OnFieldsSet() override { GetRectTransform()->FollowAnchors(); }
    void OnParentChanged(Keep keep) override;
    void OnEnable() override;
    void OnDisable() override;

    Canvas& Root() const;
    Vec2 ViewSize() const;

    CanvasMode _mode = CanvasMode::Camera;
    Ref<Camera> _camera;
    bool _mainCamera = false;  // while it has no camera of its own, it uses the scene's main one
    bool _fillsView = false;
};

/// Decides how large a canvas's pixels are. A canvas without one expands from 1280 x 720.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 DESIGN_SIZE{1280, 720};

    void Describe(Fields& fields) override;

    Vec2 referenceResolution = DESIGN_SIZE;
    /// 0 keeps the reference width and 1 its height. Without it the whole reference area always shows.
    std::optional<float> matchWidthOrHeight;
};

}  // namespace engine
