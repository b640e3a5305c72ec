#include "toys/windmill/toy_windmill_wheel.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "toys/windmill/toy_item_windmill.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SPEED_PER_DEGREE_DRAGGED = 0.35f;
constexpr float DECAY_PER_SECOND = 0.125f;
constexpr float LEAST_SPEED = 10;  // it never slows below this by itself
constexpr float SLOW_SPEED = 80;
constexpr float SLOW_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(ToyWindmillWheel);

void ToyWindmillWheel::Describe(Fields& fields) {
    fields("rigidbody2D", _rigidbody2D)("collider2D", _collider2D)("dRotateDelta", _dRotateDelta);
    fields("windmill", _windmill)("velocityMax", _velocityMax);
}

void ToyWindmillWheel::SetActive(bool active) {
    _collider2D->SetEnabled(active);
    if (active) moved = false;
}

void ToyWindmillWheel::SetVelocity(float velocity) { _rigidbody2D->angularVelocity = VelocityAngle = velocity; }

void ToyWindmillWheel::Reset() {
    stopTime = 0;
    moved = false;
    _isDragging = false;
}

// The chairs' colliders hand their drags to the wheel, also while its own is off.
bool ToyWindmillWheel::WantsDrag(const PointerEventData&) const { return _collider2D->IsEnabled(); }

void ToyWindmillWheel::OnBeginDrag(const PointerEventData& event) {
    if (!WantsDrag(event)) return;
    ContentSelectTouchManager::Instance()->SetCameraActive(false);  // or the same finger would scroll the garden
    _dRotateDelta->InitAngle();
    _isDragging = true;
    VelocityAngle = _rigidbody2D->angularVelocity;
    stopTime = 0;
    moved = true;
}

void ToyWindmillWheel::OnDrag(const PointerEventData&) {
    if (!_isDragging) return;
    const float velocity = VelocityAngle + SPEED_PER_DEGREE_DRAGGED * _dRotateDelta->DragAngle();
    SetVelocity(std::clamp(velocity, -_velocityMax, _velocityMax));
}

void ToyWindmillWheel::OnEndDrag(const PointerEventData&) {
    if (!_isDragging) return;
    ContentSelectTouchManager::Instance()->SetCameraActive(true);
    _isDragging = false;
}

void ToyWindmillWheel::Update() {
    if (_isDragging) return;
    if (std::abs(VelocityAngle) > LEAST_SPEED)
        SetVelocity(VelocityAngle * (1 - std::min(1.0f, Time::Delta() * DECAY_PER_SECOND)));

    // The count goes on at the least speed too, or a gentle push would keep the cats up there for ever.
    if (std::abs(VelocityAngle) >= SLOW_SPEED || !_collider2D->IsEnabled()) return;
    stopTime += Time::Delta();
    if (stopTime <= SLOW_SECONDS) return;
    _windmill->OnStop();
    Reset();
}

}  // namespace Tuvani::Velvetpaw
