#pragma once

#include <functional>

#include "drive/driver.h"

/// Plays the trampoline game with one finger on the trampoline. Both ways of playing see to the tutorial.
namespace TrampolineBot {

/// Catches the cat so that it flies towards the nearest balloon.
void PlayUntil(drive::Driver& driver, const std::function<bool()>& isOver);
/// Pulls the trampoline away from under the cat.
void MissUntil(drive::Driver& driver, const std::function<bool()>& isOver);

}  // namespace TrampolineBot
