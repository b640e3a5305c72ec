#pragma once

#include "journeys/world_steps.h"

/// The end of the game, in the house: the two last presents, the capsule machine and the showcase.
namespace showcase_steps {

using world_steps::CAT_TYPE;
using world_steps::TOY_TYPE;

/// Right after the last cat has grown: waits until both presents have landed.
void WatchPresentsArrive(drive::Driver& game);
/// Opens the present that holds the showcase or the ball machine.
void Unwrap(drive::Driver& game, TOY_TYPE toy);

/// Taps the ball machine once it takes taps, whatever is in the wallet.
void TapBallMachine(drive::Driver& game);
void TurnLever(drive::Driver& game);
void OpenCapsule(drive::Driver& game);
/// Until the figure is in its place and the house is back.
void WaitForEndOfReveal(drive::Driver& game);
/// All four, for 10 coins. Gives the figure.
CAT_TYPE BuyCapsule(drive::Driver& game);
/// Buys capsules until the showcase is full or the coins have run out.
void BuyCapsules(drive::Driver& game);

void OpenShowcase(drive::Driver& game);
void CloseShowcase(drive::Driver& game);

/// The figures that are owned, oldest first.
std::vector<CAT_TYPE> Figures();
bool IsShowcaseFull();

}  // namespace showcase_steps
