/*
 * Moves an item by finger in three steps that share target: a press finds and enlarges it, a drag
 * places it at the finger, and a release shrinks it and forgets it. While target is null, drags
 * and releases leave the stage alone.
 */
#include "rooms/studio/studio_content_touch_manager.h"

#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "foundation/input/input_manager.h"
#include "rooms/studio/studio_item.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float HELD_SCALE = 1.2f;
constexpr float SCALE_SECONDS = 0.5f;
constexpr float RELEASE_OVERSHOOT = 1.4f;

}  // namespace

REGISTER_COMPONENT(StudioContentTouchManager);

Ref<StudioItem> StudioContentTouchManager::GetTarget(Vec2 position) {
    const Ref<Collider> hit = Physics::OverlapPoint(position, LayerMask::Of({TouchManager::LAYER_TARGET_B}));
    return hit ? hit->GetComponent<StudioItem>() : nullptr;
}

void StudioContentTouchManager::OnPress(Vec2 position) {
    if (Util::IsMouseOverUI()) return;
    target = GetTarget(position);
    if (!target) return;
    target->OnCatch();
    // Stops the shrinking from an earlier release, which would otherwise pull against the growth.
    Tween::Kill(target->Object());
    Tween::Scale(target->Object(), HELD_SCALE, SCALE_SECONDS);
}

void StudioContentTouchManager::OnDrag(Vec2 position) {
    if (target) target->Object()->SetPosition(position);
}

void StudioContentTouchManager::OnRelease(Vec2) {
    // InBack first moves the other way, so the item swells a little before it shrinks.
    if (target) Tween::Scale(target->Object(), 1, SCALE_SECONDS).SetEase(Ease::InBack, RELEASE_OVERSHOOT);
    target = nullptr;
}

}  // namespace Tuvani::Velvetpaw
