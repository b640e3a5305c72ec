/*
 * Moves the collider's object to its preset place at the end of a frame in which the resolution
 * event or the per-frame update has asked for it.
 */
#include "foundation/resolution/sprite_adjustment.h"

#include "engine/physics/collider.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {

REGISTER_COMPONENT(SpriteAdjustment);

void SpriteAdjustment::Describe(Fields& fields) {
    fields("collider", collider)("ePreset", _ePreset)("offset", offset)("updateAnchor", updateAnchor);
}

void SpriteAdjustment::Awake() {
    ResolutionManager::Instance()->OnChangedResolution.Add(this, &SpriteAdjustment::UpdateAnchor);
}

void SpriteAdjustment::Update() {
    if (updateAnchor) UpdateAnchor();
}

void SpriteAdjustment::UpdateAnchor() { RunFor(this, PinAtEndOfFrame()); }

// The new size is stored only after its change has been announced.
Task SpriteAdjustment::PinAtEndOfFrame() {
    co_await EndOfFrame();
    const int preset = static_cast<int>(_ePreset);
    Vec2 position;
    if (_ePreset >= EPreset::TopLeft && _ePreset <= EPreset::BottomRight) {
        // The presets count in rows of three, so the remainder gives the column and the quotient
        // the row. BottomLeft is 6: 6 % 3 - 1 = -1 and 1 - 6 / 3 = -1, the lower left. Taking off
        // half the box keeps a box centred on its object inside the border, before the offset is
        // added.
        const Vec2 side(preset % 3 - 1, 1 - preset / 3);
        position = side * (ResolutionManager::Instance()->GameRealSize() - collider->size * 0.5f) + offset;
    }
    // TopCenter drops the horizontal part of the offset, while BottomCenter keeps it.
    if (_ePreset == EPreset::TopCenter) position.x = 0;
    collider->Object()->SetPosition(position);
}

}  // namespace Zelva
