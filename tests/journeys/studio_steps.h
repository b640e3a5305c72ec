#pragma once

#include "journeys/world_steps.h"
#include "rooms/studio/studio_catalogue.h"

/// Steps through the photo studio. Give them the journey: `TakeAPhotoOf(*this, CAT_TYPE::orange)`.
namespace studio_steps {

using Tuvani::Velvetpaw::CAT_TYPE;
using Tuvani::Velvetpaw::StudioType;

/// From the house, until the side bar can be used.
void EnterStudio(drive::Driver& game, CAT_TYPE guest);

/// Opens that kind's panel, scrolls to the entry and taps it.
void Choose(drive::Driver& game, StudioType type, int index);
/// A cat or a sticker on the stage.
drive::Selector Item(StudioType type, int index);
/// Chooses it, and drags it to that point of the world.
void Place(drive::Driver& game, StudioType type, int index, engine::Vec2 world);

/// Taps the check button, and waits until the shutter works.
void FinishDecorating(drive::Driver& game);
/// Drags the camera's frame until its middle is at that point of the world, or as near as it goes.
void AimAt(drive::Driver& game, engine::Vec2 world);
void PressShutter(drive::Driver& game);

/// A whole visit, from the house and back to it.
void TakeAPhotoOf(drive::Driver& game, CAT_TYPE guest);

}  // namespace studio_steps
