#pragma once

#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {

/// `HOUSE_WORLD` or `GARDEN_WORLD`: the one that is loaded, or was last.
inline int CurrentWorld() { return ContentSelectManager::Instance()->CurrentContentSelectIndex(); }
inline bool IsInHouse() { return CurrentWorld() == HOUSE_WORLD; }
inline bool IsInGarden() { return CurrentWorld() == GARDEN_WORLD; }

}  // namespace Tuvani::Velvetpaw
