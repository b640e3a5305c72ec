#pragma once

#include <random>
#include <vector>

#include "minigames/motion/stroke_reader.h"

/// A shape as a small child draws it, as the finger's world position in each frame: of any size, speed and direction,
/// askew, with unequal legs, and wavering all the way.
std::vector<engine::Vec2> ChildStroke(Tuvani::Velvetpaw::MOTION_STATUS shape, std::mt19937& chance);
