#pragma once

#include "foundation/library.h"

namespace engine {
class BoxCollider;
}

namespace Zelva {

/// Pins a box to an edge or a corner of the visible game area, as seen from a camera at the origin.
class SpriteAdjustment : public Component {
public:
    enum class EPreset {
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    BOOST_DESCRIBE_NESTED_ENUM(EPreset, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
                               BottomCenter, BottomRight)

    void Describe(Fields& fields) override;

    Ref<BoxCollider> collider;
    Vec2 offset;
    /// Pin every frame, and not only when the visible area changes.
    bool updateAnchor = false;

private:
    void Awake() override;
    void Update() override;
    void UpdateAnchor();
    Task PinAtEndOfFrame();

    EPreset _ePreset = EPreset::MiddleCenter;
};

}  // namespace Zelva
