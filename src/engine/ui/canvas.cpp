/*
 * Fits canvases to the view they are seen through, puts them in order for touches, and leaves the
 * drawing and hit testing of their objects to CanvasTree. OnEnable and OnDisable keep a per-run
 * list of enabled canvases, which the frame hooks and FrontToBack go through. Mode, camera and
 * scale come from the outermost canvas, found by Root, so nested canvases share one view.
 * FitToView is repeated before drawing and touch tests, so that both use the camera's current
 * place.
 */
#include "engine/ui/canvas.h"

#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/layout.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

namespace {

struct EnabledCanvases : std::vector<Ref<Canvas>> {};

void FitAll() {
    for (const Ref<Canvas>& canvas : PerRun<EnabledCanvases>()) canvas->FitToView();
}

// Early too, so that start hooks and the frame after a resize find the UI in its place.
const FrameHook earlyHook{Phase::Input, FitAll};
const FrameHook lateHook{Phase::Layout, Canvas::ForceUpdateAll};

/// Where a component comes in a walk of the scene: the sibling index of each object from the root down, and then its
/// place among its object's components, counted so that they come before the object's children.
std::vector<int> PlaceInHierarchy(const Component& component) {
    const auto components = component.Object()->ComponentList();
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Counting back from the end makes this negative: the second of three components gets 1 - 3 =
    // -2, which sorts before the index of a child.
    std::vector<int> place{static_cast<int>(found - components.end())};
    for (Ref<SceneObject> object = component.Object(); object; object = object->Parent()) {
        place.push_back(object->SiblingIndex());
    }
    // Gathered from the component upwards, but places compare from the root down.
    std::ranges::reverse(place);
    return place;
}

}  // namespace

// Every frame of a touch asks for these. They are the enabled canvases, which are few, put in the order of the
// hierarchy, where walking the whole scene to find them read every object of it.
std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    std::vector<std::pair<std::vector<int>, Ref<Canvas>>> placed;
    for (const Ref<Canvas>& canvas : PerRun<EnabledCanvases>()) {
        if (canvas->SortsOnItsOwn()) placed.emplace_back(PlaceInHierarchy(*canvas), canvas);
    }
    std::ranges::sort(placed, {}, &std::pair<std::vector<int>, Ref<Canvas>>::first);
    std::vector<Ref<Canvas>> canvases;
    for (const auto& [place, canvas] : placed) canvases.push_back(canvas);
    // Stable, so canvases of equal depth and order stay in hierarchy order. Those without a camera
    // get infinite depth and so come last, which the reversal below turns into frontmost; among
    // equals, the later in the hierarchy is then in front.
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) {
        const Ref<Camera> camera = canvas->ViewCamera();
        return std::pair(camera ? camera->depth : INFINITY, canvas->sortingOrder);
    });
    std::ranges::reverse(canvases);
    return canvases;
}

void Canvas::ForceUpdateAll() {
    FitAll();
    Layout::SettleAll();
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    GetRectTransform()->Describe(fields);
    fields("mode", _mode)("camera", _camera)("mainCamera", _mainCamera);
    fields("overrideSorting", overrideSorting)("takesInput", takesInput);
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToView();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    FitToView();
}

// An overlay has no camera even if one was set. A world canvas without its own falls back on the
// main one.
Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) return {};
    if (root._camera) return root._camera;
    return root._mainCamera || root._mode == CanvasMode::World ? Camera::Main() : nullptr;
}

// With a 1920 x 720 view and a 1280 x 720 reference the factors are 1.5 and 1. Without a match
// value the smaller, 1, is taken, so the canvas becomes 1920 x 720 and the reference area fits. A
// match of 0 gives 1.5, a match of 1 gives 1, and values between blend them geometrically.
float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    const Vec2 factors = ViewSize() / (scaler ? scaler->referenceResolution : CanvasScaler::DESIGN_SIZE);
    if (!scaler || !scaler->matchWidthOrHeight) return std::min(factors.x, factors.y);
    return factors.x * std::pow(factors.y / factors.x, *scaler->matchWidthOrHeight);
}

// Without a camera, world positions are screen pixels already.
Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

// A canvas whose camera is missing or inactive takes no touches, unless it is an overlay.
Ref<Graphic> Canvas::Raycast(Vec2 screen) {
    const bool isShown = OverlayView() || (ViewCamera() && ViewCamera()->IsActiveAndEnabled());
    if (!takesInput || !isShown) return {};
    Root().FitToView();
    return CanvasTree::Hit(*Object(), ScreenToWorld(screen));
}

void Canvas::FitToView() {
    // Nested canvases are sized by their anchors, and world canvases stay where they were put.
    if (_mode == CanvasMode::World || !Object()->IsActiveInHierarchy() || &Root() != this) return;
    _fillsView = true;

    const Ref<Camera> camera = ViewCamera();
    const Rect view = camera ? camera->WorldRect() : Rect{{}, Screen::Size()};
    const Vec2 size = ViewSize() / ScaleFactor();
    GetRectTransform()->SetAnchors({});
    GetRectTransform()->SetSizeDelta(size);

    const Ref<SceneObject> object = Object();
    const Vec2 outerScale = object->Parent() ? object->Parent()->WorldScale() : Vec2(1);
    // A flattened parent would make the division below yield infinities.
    if (outerScale.x == 0 || outerScale.y == 0) return;
    // World units a canvas pixel, freed of the parent's scale. A camera view 10 units high over
    // 720 canvas pixels gives about 0.0139; an overlay on a screen 1440 pixels high gives 2.
    const Vec2 scale = view.Height() / size.y / outerScale;
    if (object->LocalScale() != scale) object->SetLocalScale(scale);
    if (object->Position() != view.Center()) object->SetPosition(view.Center());
}

void Canvas::Draw(DrawList& list) {
    Root().FitToView();
    CanvasTree::Draw(*Object(), list);
}

// A canvas that fills a camera's view is drawn by that camera alone.
bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!SortsOnItsOwn()) return false;
    return Root()._mode == CanvasMode::World ? Renderer::IsSeenBy(camera) : ViewCamera() == &camera;
}

// A world canvas is never an overlay, even when no camera is found for it.
std::optional<Rect> Canvas::OverlayView() const {
    if (!SortsOnItsOwn() || Root()._mode == CanvasMode::World || ViewCamera()) return std::nullopt;
    return Rect{{}, Screen::Size()};
}

// A canvas that filled the view and now lies in another one still has the size and scale of the
// view, so it is stretched over its new parent. The flag is cleared to do this once.
void Canvas::OnParentChanged(Keep keep) {
    if (&Root() == this || !std::exchange(_fillsView, false)) return;
    GetRectTransform()->SetAnchors(Anchors::Stretch());
    GetRectTransform()->SetOffsets({}, {});
    Object()->SetLocalScale(1);
}

void Canvas::OnEnable() {
    PerRun<EnabledCanvases>().push_back(this);
    const Ref<RectTransform> rect = GetRectTransform();
    const bool hasNoShape = rect->GetAnchors() == Anchors{} && rect->SizeDelta() == Vec2();
    if (&Root() != this && hasNoShape) rect->SetAnchors(Anchors::Stretch());
    FitToView();
}

void Canvas::OnDisable() { std::erase(PerRun<EnabledCanvases>(), this); }

// Climbs from canvas to canvas until none lies above. The lookup on itself yields a non-const
// reference from a const method.
Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Object()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *GetComponent<Canvas>();
}

// At least one pixel each way, so that a view of no size cannot lead to a division by zero.
Vec2 Canvas::ViewSize() const {
    const Ref<Camera> camera = ViewCamera();
    return glm::max(camera ? camera->PixelRect().Size() : Screen::Size(), Vec2(1));
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight);
}

}  // namespace engine
