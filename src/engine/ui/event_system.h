#pragma once

#include "engine/ui/pointer_handlers.h"

/// Turns the finger into the events of pointer_handlers.h, before any per-frame hook. It is always there.
namespace engine::EventSystem {

/// The object whose graphic would take a touch at a screen point, if any.
Ref<SceneObject> Raycast(Vec2 screen);

/// Whether this frame's touch is on the UI, as the UI stood before the frame's events. It is right from the frame of
/// the press to the frame of the release, and false without a touch.
bool IsPointerOverUI();

/// Switching it off ends the touch in progress, without a click.
void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace engine::EventSystem
