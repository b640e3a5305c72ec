#pragma once

#include "drive/driver.h"

/// Someone who takes over the game in whatever state it was left, and never needs to restart it.
namespace patient_player {

/// From any scene or popup: closes, leaves, waits and follows the lessons until the house is free to be played.
void GoHome(drive::Driver& game);

/// In the house: fails unless the cat list opens and closes, the view scrolls, and a cat can be lifted.
void ExpectTheHouseToReact(drive::Driver& game);

}  // namespace patient_player
