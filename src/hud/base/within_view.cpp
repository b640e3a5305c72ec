/*
 * Computes the move that brings an element's full-size bounds into the main camera's view. Body
 * gathers those bounds in the element's own space, and ShiftIntoView lays them out at the anchor
 * and corrects each axis by itself.
 */
#include "hud/base/within_view.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace Tuvani::Velvetpaw {
namespace {

/// What it draws and what takes its touches, in its own space. Its own scale, its pop, cancels out.
Rect Body(const RectTransform& rect) {
    const SceneObject& object = *rect.Object();
    const Affine toLocal = object.WorldMatrix().Inverse();
    Rect body = rect.LocalRect();
    for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        body = body.Union(toLocal * graphic->Object()->WorldMatrix() * graphic->GetRectTransform()->LocalRect());
    }
    return body;
}

}  // namespace

Vec2 ShiftIntoView(const RectTransform& rect, Vec2 anchor) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SceneObject> parent = rect.Object()->Parent();
    if (!camera || !parent) return {0, 0};

    const Affine parentSpace = parent->WorldMatrix();
    // The parent's axes with the anchor as origin: the element's current position and scale play
    // no part.
    const Rect body = Affine{parentSpace.x, parentSpace.y, anchor} * Body(rect);
    const Rect view = camera->WorldRect();
    Vec2 shift{0, 0};
    for (const int axis : {0, 1}) {
        if (body.min[axis] < view.min[axis]) {
            shift[axis] = view.min[axis] - body.min[axis];
        } else if (body.max[axis] > view.max[axis]) {
            shift[axis] = view.max[axis] - body.max[axis];
        }
        // Keeps the anchor within the body. With a view from 0 to 10, a body from -7 to -2 and its
        // anchor at -4, the wanted shift of 7 is cut to 3, and the body ends at -4 to 1.
        shift[axis] = std::clamp(shift[axis], anchor[axis] - body.max[axis], anchor[axis] - body.min[axis]);
    }
    return shift;
}

}  // namespace Tuvani::Velvetpaw
