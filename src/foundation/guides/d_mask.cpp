/*
 * Fades a dim over the camera's view and places a hole and a hand on it. Both switches share one
 * fade of the dim's alpha, but only `SetOn` also shows and hides the whole object.
 */
#include "foundation/guides/d_mask.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {
namespace {

constexpr float DIM_FADE_VALUE = 0.35f;
constexpr float DIM_SECONDS = 0.75f;
constexpr float DIM_SCALE_A_PIXEL = 0.012f;

}  // namespace

REGISTER_COMPONENT(DMask);

void DMask::Describe(Fields& fields) {
    fields("bg", _bg)("maskTransform", maskTransform)("handTransform", handTransform);
}

void DMask::Awake() {
    // A resolution of 1000 by 2000 gives the dim a scale of 12 by 24.
    _bg->Object()->SetLocalScale(ResolutionManager::Instance()->GameRealResolution() * DIM_SCALE_A_PIXEL);
}

void DMask::SetMaskPosition(Vec2 point) {
    Object()->SetPosition(Camera::Main()->Object()->Position());
    _bg->Object()->SetLocalPosition({});
    // Last, since moving the object would carry a hole below it along.
    maskTransform->SetPosition(point);
}

Tween DMask::FadeDim(bool on) {
    // A fade in starts from nothing even when the dim is half shown; a fade out starts from the
    // alpha it has.
    if (on) _bg->color = Color::Clear();
    return Tween::Fade(_bg, on ? DIM_FADE_VALUE : 0, DIM_SECONDS);
}

void DMask::SetOn(bool active) {
    if (active) {
        Object()->SetActive(true);
        FadeDim(true);
    } else {
        // The hand goes at once, the object only when the dim has faded.
        OffHand();
        FadeDim(false).OnComplete(this, [this] { Object()->SetActive(false); });
    }
}

void DMask::OnDim(bool actvie) {
    Tween::Kill(_bg);
    FadeDim(actvie);
}

void DMask::OffHand() {
    if (handTransform) handTransform->SetActive(false);
}

void DMask::OnHandOnly(Vec2 position) {
    Object()->SetActive(true);
    _bg->color.a = 0;
    SetHandPosition(position);
    OnHand();
}

}  // namespace Zelva
