#pragma once

#include "drive/driver.h"

/// Looks at the tower and presses the jump game's two buttons.
namespace JumpBot {

enum Side { LEFT = -1, RIGHT = 1 };

/// The cat stands, and waits for a tap.
bool IsStanding(drive::Driver& driver);
/// The side on which the platforms in sight lead furthest.
Side BestSide(drive::Driver& driver);
void Jump(drive::Driver& driver, Side side);
/// Climbs without a fault, asking before every jump whether to stop.
void ClimbUntil(drive::Driver& driver, const std::function<bool()>& isThere);

}  // namespace JumpBot
