/*
 * Turns each press into either a tap or a drop. The press stores where the finger went down and
 * zeroes the distance, each drag event moves the icon and measures again, and the release decides.
 * Below the least drag the icon snaps home; otherwise the release point is tested for a cat. A hit
 * feeds that cat and lets the icon grow anew at home, while a miss sends it back in a jump that no
 * press can interrupt.
 */
#include "hud/jelly_ui.h"

#include "data/saved/user_cat_data.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/common/tween_presets.h"
#include "hud/base/m_raycast_target.h"
#include "services/sound/extension.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr float HELD_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float LEAST_DRAG = 10;  // pixels; anything shorter is a tap
constexpr float RETURN_SECONDS = 0.5f;
constexpr float RETURN_HEIGHT = 150;
constexpr float SQUASH_SECONDS = 0.05f;

Vec2 WorldPoint(const PointerEventData& event) { return Camera::Main()->ScreenToWorldPoint(event.position); }

/// The grown cat at that point, unless it is eating a jelly already.
Ref<CatModelPlayController> HungryCatAt(Vec2 point) {
    const auto hit = TouchManager::Instance()->Raycast(point, TouchManager::LAYER_TARGET_A);
    const Ref<CatModel> cat = hit ? hit->GetComponent<CatModel>() : nullptr;
    if (!cat || cat->catData->level != GROWN_LEVEL) return {};

    const Ref<CatModelPlayController> play = cat->CatModelPlayController();
    // A cat that is already at a jelly counts as no cat, so the treat jumps back and is not spent.
    return play && play->CAT_STATUS != CAT_STATUS::jelly ? play : nullptr;
}

}  // namespace

REGISTER_COMPONENT(JellyUI);

void JellyUI::SetInteraction(bool active) { GetComponent<MRaycastTarget>()->SetEnabled(active); }

void JellyUI::OnPointerDown(const PointerEventData& event) {
    Extension::Play("contents_fish_select");
    DCommon::SetScale(_icon->Object(), HELD_SCALE, PRESS_SECONDS);
    _distance = 0;
    _pressPos = event.position;
}

void JellyUI::OnDrag(const PointerEventData& event) {
    _icon->Object()->SetPosition(WorldPoint(event));
    // Measured afresh from the press, not summed: a finger that goes 50 pixels out and comes back
    // to within 4 ends at 4, which is a tap.
    _distance = Distance(_pressPos, event.position);
}

std::optional<float> JellyUI::DragThreshold() const { return LEAST_DRAG; }

void JellyUI::OnPointerUp(const PointerEventData& event) {
    DCommon::SetScale(_icon->Object(), 1, PRESS_SECONDS);
    if (_distance < LEAST_DRAG) return _icon->GetRectTransform()->SetAnchoredPosition({0, 0});

    const Ref<CatModelPlayController> cat = HungryCatAt(WorldPoint(event));
    if (!cat) return JumpBack();
    cat->EatJelly();
    Reappear();
}

void JellyUI::Reappear() {
    // Ends the scaling that OnPointerUp has just started, which would otherwise compete with the
    // growth from 0.
    Tween::Kill(_icon->Object());
    _icon->GetRectTransform()->SetAnchoredPosition({0, 0});
    Tween::Scale(_icon->Object(), 1, RETURN_SECONDS).From(0).SetEase(Ease::OutBack);
}

void JellyUI::JumpBack() {
    const Ref<SceneObject> icon = _icon->Object();
    Extension::Play("contents_fish_put");
    SetInteraction(false);
    Tween::Kill(icon);
    Tween::AnchoredJump(icon, {0, 0}, RETURN_HEIGHT, 1, RETURN_SECONDS).OnComplete(this, [this, icon] {
        // The kill before the jump cut off the return from 1.1 to 1, so the scale is set outright.
        icon->SetLocalScale(1);
        DCommon::Tween_Object_Scaling(icon, 1, 0, SQUASH_SECONDS);
        SetInteraction(true);
    });
}

}  // namespace Tuvani::Velvetpaw
