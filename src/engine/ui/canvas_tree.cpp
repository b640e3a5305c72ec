/*
 * Walks the objects of one canvas, either to draw them or to find the graphic under a point.
 * Drawing goes from parent to child and from first sibling to last, so later things cover earlier
 * ones; Hit searches the objects in reverse. Both use BelongsToOuterCanvas to decide which
 * children to enter.
 */
#include "engine/ui/canvas_tree.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace engine::CanvasTree {
namespace {

template <class T>
Ref<T> Enabled(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// A nested canvas with its own sorting is drawn and touched separately, so its branch is skipped
// here. A disabled one hides its whole branch.
bool BelongsToOuterCanvas(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponent<Canvas>();
    return object.IsActive() && (!canvas || (canvas->IsEnabled() && !canvas->overrideSorting));
}

void DrawComponents(const SceneObject& object, DrawList& list) {
    for (const auto& component : object.ComponentList()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = CastTo<Graphic>(component.get())) {
            graphic->Draw(list);
        } else if (auto* guest = CastTo<Renderer>(component.get()); guest && guest->inCanvas) {
            // The canvas is itself a renderer on this object; drawing it here would start the same
            // walk again without end.
            if (!guest->IsCanvas()) guest->Draw(list);
        }
    }
}

void DrawObject(const SceneObject& object, DrawList& list) {
    const Ref<Mask> mask = Enabled<Mask>(object);
    const Ref<RectMask> rectMask = Enabled<RectMask>(object);

    // Worked out anew for each object, so nothing has to be restored between siblings. At opacity
    // 0 the children are still visited, since a group below may ignore its parents.
    list.opacity = CanvasGroup::Of(object).alpha;
    if (list.opacity > 0 && (!mask || mask->showGraphic)) DrawComponents(object, list);
    // Clip and mask begin after the object's own components are drawn and so affect just its
    // children. They are closed in the opposite order.
    if (rectMask) list.PushClip(rectMask->GetRectTransform()->WorldRect());
    if (mask) mask->Begin(list);
    for (const auto& child : object.ChildList()) {
        if (BelongsToOuterCanvas(*child)) DrawObject(*child, list);
    }
    if (mask) list.PopMask();
    if (rectMask) list.PopClip();
}

bool IsMaskedAway(const SceneObject& object, Vec2 point) {
    const Ref<Mask> mask = Enabled<Mask>(object);
    // An inverted mask does not limit touches to its rectangle.
    const bool clips = Enabled<RectMask>(object) || (mask && !mask->inverted);
    return clips && !object.GetComponent<RectTransform>()->ContainsWorldPoint(point);
}

}  // namespace

void Draw(const SceneObject& canvas, DrawList& list) {
    // The walk overwrites the opacity, so the caller's value is put back afterwards.
    const float opacity = list.opacity;
    DrawObject(canvas, list);
    list.opacity = opacity;
}

Ref<Graphic> Hit(const SceneObject& object, Vec2 worldPoint) {
    // Masks shut out the children alone, as in drawing; the object's own graphics are still tested
    // below.
    if (!IsMaskedAway(object, worldPoint)) {
        const auto children = object.ChildList();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!BelongsToOuterCanvas(**child)) continue;
            if (const Ref<Graphic> hit = Hit(**child, worldPoint)) return hit;
        }
    }
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled() && graphic->TakesTouchAt(worldPoint) && CanvasGroup::Of(object).blocksRaycasts)
            return graphic;
    }
    return {};
}

}  // namespace engine::CanvasTree
