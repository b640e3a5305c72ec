#pragma once

#include "drive/driver.h"

/// A look at the saved photos.
namespace album_steps {

/// Taps the house's album button, and waits until the page is open and a new photo has settled.
void OpenAlbum(drive::Driver& game);
void WaitForPage(drive::Driver& game);
/// The file that a slot shows, or "empty". Slot 0 has the newest photo.
std::string PhotoIn(drive::Driver& game, int slot);
void ZoomPhoto(drive::Driver& game, int slot);
void ClosePhoto(drive::Driver& game);
void DeleteZoomedPhoto(drive::Driver& game);
void LeaveAlbum(drive::Driver& game);

}  // namespace album_steps
