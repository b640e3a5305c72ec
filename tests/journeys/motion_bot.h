#pragma once

#include "drive/driver.h"
#include "minigames/motion/stroke_reader.h"

/// Plays the motion game with a child's unsteady hand.
namespace MotionBot {

using Tuvani::Velvetpaw::MOTION_STATUS;

void Draw(drive::Driver& driver, MOTION_STATUS shape);
/// The glowing mark of the monster nearest to the cat, if one is in sight.
MOTION_STATUS NextMark(const drive::Driver& driver);
/// Draws one mark after another.
void PlayUntil(drive::Driver& driver, const std::function<bool()>& isDone);

}  // namespace MotionBot
