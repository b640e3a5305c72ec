#pragma once

#include "journeys/world_steps.h"

/// A visit to the dress room.
namespace dress_steps {

using Tuvani::Velvetpaw::CAT_CUSTOMIZE;
using world_steps::CAT_TYPE;

/// Carries the cat to the wardrobe in the house, and waits until the shop can be used.
void EnterDressRoom(drive::Driver& game, CAT_TYPE cat);
void WaitForShop(drive::Driver& game);

/// The buttons of the shop.
drive::Selector Category(CAT_CUSTOMIZE part);
drive::Selector Item(CAT_CUSTOMIZE part, int index);

void OpenCategory(drive::Driver& game, CAT_CUSTOMIZE part);
/// Opens the category, scrolls to the item and taps it, which buys it if need be. Waits for the coins.
void ChooseItem(drive::Driver& game, CAT_CUSTOMIZE part, int index);

/// Confirms a changed outfit, and waits for the dance to begin.
void ConfirmOutfit(drive::Driver& game);
/// From the dance until the party in the house is over.
void ComeHomeToParty(drive::Driver& game);

/// A whole visit from the house: the item of that index in every category.
void DressUp(drive::Driver& game, CAT_TYPE cat, int index);

}  // namespace dress_steps
