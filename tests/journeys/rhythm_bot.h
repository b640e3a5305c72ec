#pragma once

#include <functional>

#include "drive/driver.h"

/// Plays the rhythm game by looking and touching.
namespace RhythmBot {

/// Turns the carousel that many songs to the right, and confirms.
void ChooseSong(drive::Driver& driver, int turns = 0);
/// Follows the tutorial's hints and catches whatever comes, until the condition holds. It is asked once a frame.
void CatchUntil(drive::Driver& driver, const std::function<bool()>& isDone);
/// The same, but it steps out of the food's way.
void DodgeUntil(drive::Driver& driver, const std::function<bool()>& isDone);

}  // namespace RhythmBot
