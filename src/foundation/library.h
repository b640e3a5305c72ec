#pragma once

#include "engine/scene/component.h"

/// The reusable library: foundation, services and developer tools.
namespace Zelva {
using namespace engine;
}

/// The game and its data.
namespace Tuvani::Velvetpaw {
using namespace Zelva;
}
