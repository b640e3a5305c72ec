#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Zelva {

/// A tutorial's dim over the world, with a hole and a pointing hand.
class DMask : public Component {
public:
    void Describe(Fields& fields) override;

    /// Covers what the main camera sees, with the hole at a world point.
    void SetMaskPosition(Vec2 point);
    void SetHandPosition(Vec2 point) { handTransform->SetPosition(point); }
    void SetMaskScale(float scale) { maskTransform->SetLocalScale(scale); }
    void SetMaskActive(bool active) { maskTransform->SetActive(active); }
    /// Fades the dim in, or fades it out and then hides the whole mask.
    void SetOn(bool active);
    /// Fades only the dim.
    void OnDim(bool actvie);
    void OnHand() { handTransform->SetActive(true); }
    void OffHand();
    void OnHandOnly(Vec2 position);
    void AllOff() { SetOn(false); }

    Ref<SceneObject> maskTransform;
    Ref<SceneObject> handTransform;

private:
    void Awake() override;
    Tween FadeDim(bool on);

    Ref<Sprite> _bg;
};

}  // namespace Zelva
