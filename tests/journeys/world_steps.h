#pragma once

#include "data/define.h"
#include "drive/driver.h"
#include "support/saved_state.h"

/// Steps that any journey through the house or the garden can take. Give them the journey: `OpenHouse(*this, state)`.
namespace world_steps {

using Tuvani::Velvetpaw::CAT_TYPE;
using Tuvani::Velvetpaw::TOY_TYPE;

/// Starts the game right in that world, and waits until it can be played.
void OpenHouse(drive::Driver& game, const SavedState& state = SavedState::AfterTutorial());
void OpenGarden(drive::Driver& game, const SavedState& state = SavedState::AfterTutorial().InGarden());
void WaitForHouse(drive::Driver& game);
void WaitForGarden(drive::Driver& game);

float CameraX();
/// Drags the view until `x` is in its middle, or until it goes no further.
void ScrollTo(drive::Driver& game, float x);
/// Scrolls only if the object is not well within the view.
void BringIntoView(drive::Driver& game, const drive::Selector& selector);

drive::Selector Cat(CAT_TYPE type);
drive::Selector Toy(TOY_TYPE type);
/// The speech balloons whose picture has that in its name.
drive::Selector BalloonFor(const std::string& wish);
/// Waits for such a balloon, and taps it once it has popped in.
void TapWish(drive::Driver& game, const std::string& wish);

/// Opens the cat list and taps that cat, which calls it or buys its egg. Waits until the list has closed.
void ChooseFromCatList(drive::Driver& game, CAT_TYPE type);

/// Finds a grown cat and lifts it. The finger stays down.
void PickUpCat(drive::Driver& game, CAT_TYPE type);
/// Takes the cat that is held to a point in the world, however far. The finger stays down.
void CarryTo(drive::Driver& game, engine::Vec2 world);
/// Picks the cat up, and lets it go with the finger at that point in the world.
void CarryCat(drive::Driver& game, CAT_TYPE type, engine::Vec2 world);
/// Where to let a cat go so that it takes the toy's first free seat.
engine::Vec2 FreeSeat(drive::Driver& game, TOY_TYPE toy);
/// Carries the cat there.
void CarryCat(drive::Driver& game, CAT_TYPE type, TOY_TYPE toy);

/// What is in the wallet.
int Coins();

}  // namespace world_steps
