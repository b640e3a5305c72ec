/*
 * Gathers the renderers below a scene object into one list from back to front, then replays that
 * list into render passes. The constructor does all the gathering: Collect walks the objects into
 * a tree of groups, then Flatten sorts each group and appends its renderers to `_order`. The const
 * methods afterwards only read those two. They differ in which renderers they pick and in what the
 * Batcher fills, and all of them go through Fill and Draw.
 */
#include "engine/render/draw_order.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

constexpr int SCENE = 0;
constexpr int NO_GROUP = -1;
// Flatten sorts by descending y, so this lowest value puts a canvas in front of the scene's other
// members of equal order.
constexpr float FRONTMOST_Y = std::numeric_limits<float>::lowest();

/// Positions that differ only by rounding must not take turns in front as their parent moves.
float SortingY(const SceneObject& object) {
    // Heights of 1.0001 and 1.0002 both round to 2000, so they tie and the stable sort keeps their
    // hierarchy order.
    constexpr float STEPS = 2000;
    return std::round(object.Position().y * STEPS);
}

}  // namespace

DrawOrder::DrawOrder(const SceneObject& top, bool drawsSolidFirst)
    : _groups{{NO_GROUP}}, _drawsSolidFirst(drawsSolidFirst) {
    for (const auto& root : top.ChildList()) Collect(*root, SCENE);
    Flatten(SCENE);
}

// `group` is a copy: a sorting group found here holds for this object and its children, not for
// its siblings. An inactive object ends the walk of its whole branch.
void DrawOrder::Collect(const SceneObject& object, int group) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.ComponentList()) {
        const auto* sorting = CastTo<const SortingGroup>(component.get());
        if (!sorting || !sorting->IsEnabled()) continue;
        // Groups are named by index because adding one may move the vector. This loop runs before
        // the next so that the object's own renderers and masks join its group, wherever the
        // component stands in the list.
        const int inner = static_cast<int>(_groups.size());
        _groups[group].members.push_back({nullptr, inner, sorting->sortingOrder, SortingY(object)});
        _groups.push_back({group});
        group = inner;
    }
    for (const auto& component : object.ComponentList()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* renderer = CastTo<Renderer>(component.get()); renderer && !renderer->inCanvas) {
            // A canvas leaves any sorting group around it, so it is ordered among the scene's
            // members and only the scene's own masks reach it.
            const int home = renderer->IsCanvas() ? SCENE : group;
            const float y = renderer->IsCanvas() ? FRONTMOST_Y : SortingY(object);
            _groups[home].members.push_back({renderer, home, renderer->sortingOrder, y});
        } else if (const auto* mask = CastTo<const SpriteMask>(component.get())) {
            _groups[group].masks.push_back(mask);
        }
    }
    for (const auto& child : object.ChildList()) Collect(*child, group);
}

void DrawOrder::Flatten(int group) {
    std::vector<Member>& members = _groups[group].members;
    // Lower order comes first, then higher y: with equal orders, y 3 (key -6000) is drawn before y
    // 1 (key -2000) and so lies behind it.
    std::ranges::stable_sort(members, {}, [](const Member& member) { return std::pair(member.order, -member.y); });
    for (const Member& member : members) {
        if (member.renderer) {
            _order.push_back({member.renderer, member.group});
        } else {
            // A nested group goes in whole, so nothing from outside can come between its members.
            Flatten(member.group);
        }
    }
}

std::vector<DrawOrder::Placed> DrawOrder::SeenBy(const Camera& camera) const {
    std::vector<Placed> seen;
    std::ranges::copy_if(_order, std::back_inserter(seen), [&](const Placed& placed) {
        return placed.renderer->IsSeenBy(camera) && !placed.renderer->OverlayView();
    });
    return seen;
}

RenderPass DrawOrder::CameraPass(const Camera& camera, const Rect& view, const Rect& viewport) const {
    RenderPass pass{viewport, view};
    if (camera.clear == CameraClear::Color) pass.clear = camera.backgroundColor;
    Batcher batcher(pass, _drawsSolidFirst);
    Fill(batcher, pass, SeenBy(camera));
    return pass;
}

void DrawOrder::AddPagesSeen(const Camera& camera, const Rect& view, const Rect& viewport,
                             std::vector<PageNear>& pages) const {
    RenderPass pass{viewport, view};
    Batcher batcher(pass, pages);
    Fill(batcher, pass, SeenBy(camera));
}

void DrawOrder::AddOverlayPasses(const Rect& viewport, std::vector<RenderPass>& passes) const {
    for (const Placed& placed : _order) {
        if (const std::optional<Rect> view = placed.renderer->OverlayView()) {
            RenderPass& pass = passes.emplace_back(RenderPass{viewport, *view});
            Batcher batcher(pass, _drawsSolidFirst);
            Fill(batcher, pass, {&placed, 1});
        }
    }
}

void DrawOrder::Fill(Batcher& batcher, const RenderPass& pass, std::span<const Placed> renderers) const {
    for (const Placed& placed : renderers) {
        Guarded([&] {
            const std::optional<Rect> bounds = placed.renderer->CullingBounds();
            // This leaves only the lambda, so the next renderer still gets its turn. A renderer
            // without bounds is never culled.
            if (bounds && !bounds->Overlaps(pass.view)) return;
            DrawList list(batcher, pass.view, pass.viewport.Height() / pass.view.Height());
            Draw(placed, list);
        });
        // Draw leaves its mask in force, so it must be removed here before the next renderer.
        batcher.PopAllMasks();
    }
}

void DrawOrder::Draw(const Placed& placed, DrawList& list) const {
    const MaskInteraction interaction = placed.renderer->maskInteraction;
    if (interaction != MaskInteraction::None) {
        list.BeginMask();
        // Masks of the renderer's group and of each group around it add up to one shape, whatever
        // their sorting. If there are none, a renderer visible only inside masks shows nothing.
        for (int group = placed.group; group != NO_GROUP; group = _groups[group].parent) {
            for (const SpriteMask* mask : _groups[group].masks) mask->DrawShape(list);
        }
        list.EndMask(interaction == MaskInteraction::VisibleOutsideMask);
    }
    placed.renderer->Draw(list);
}

}  // namespace engine
