#pragma once

#include <optional>

#include "drive/driver.h"

/// What a child sees of the run game, and the one thing that it can do.
namespace run_bot {

using drive::Driver;

void Jump(Driver& driver);
/// How far the cat's feet are above the ground.
float Height(Driver& driver);
/// How far ahead of the cat the next obstacle stands.
std::optional<float> NextObstacle(Driver& driver);
/// A moment of good play: it follows the tutorial's hand, and jumps over what is in the way.
void PlayAMoment(Driver& driver);

}  // namespace run_bot
