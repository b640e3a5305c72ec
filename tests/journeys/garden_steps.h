#pragma once

#include "journeys/journey.h"
#include "journeys/world_steps.h"

/// The way to the garden and back.
namespace garden_steps {

using world_steps::CAT_TYPE;

/// Feeds the door cat, which must be the only baby, and watches it open the door and fly to the garden.
void RaiseDoorCatAndFly(Journey& game);
/// Watches the door scene, which has begun or is about to, until the garden is on screen.
void WatchDoorOpen(Journey& game);

/// Waits for the hand and taps where it points: the cat button, and then the friend.
void PlayGardenTutorial(Journey& game);
void FollowTheHand(Journey& game);
void WaitForEndOfGardenTutorial(Journey& game);

/// Carries the cat to the balloon, and waits until it has got off in the other world.
void RideBalloon(Journey& game, CAT_TYPE type);
/// Goes to the other world without a cat.
void TapBalloon(Journey& game);

}  // namespace garden_steps
