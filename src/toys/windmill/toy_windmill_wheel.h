#pragma once

#include "data/define.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/behaviours/d_rotate_delta_angle.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class ToyItemWindmill;

/// The windmill's wheel. A finger speeds it up, it slows down by itself, and once it has been slow for a while the ride
/// is over.
class ToyWindmillWheel : public Component, public IDragHandler {
public:
    static constexpr float RESTING_SPEED = 20;

    void Describe(Fields& fields) override;

    /// Whether a finger can spin it.
    void SetActive(bool active);
    void SetVelocity(float velocity);
    void Reset();

    /// Only while a cat sits in it: an empty windmill cannot be spun.
    bool WantsDrag(const PointerEventData& event) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    float stopTime = 0;                   ///< seconds that it has been slow, with a rider, since the last drag
    bool moved = false;                   ///< it has been dragged since the last cat sat down
    float VelocityAngle = RESTING_SPEED;  ///< degrees a second

private:
    void Update() override;

    Ref<Rigidbody> _rigidbody2D;
    Ref<Collider> _collider2D;
    Ref<DRotateDeltaAngle> _dRotateDelta;
    Ref<ToyItemWindmill> _windmill;
    float _velocityMax = 750;
    bool _isDragging = false;
};

}  // namespace Tuvani::Velvetpaw
