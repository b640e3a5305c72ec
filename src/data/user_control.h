#pragma once

#include "data/saved/user_data.h"

/// The way to the player's saved state: `UserControl::UserData().protocalData.AddGold(1)`.
namespace Tuvani::Velvetpaw::UserControl {

/// Reads the state afresh from the stored preferences; the design tables must be loaded. The earlier records go, with
/// their listeners, so never keep a reference to one across a world load.
void Init();

/// Throws before the first `Init`.
Velvetpaw::UserData& UserData();

}  // namespace Tuvani::Velvetpaw::UserControl
