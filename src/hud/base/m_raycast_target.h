#pragma once

#include "engine/ui/graphic.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The invisible touch area of a UI element. Disabling it makes the element untouchable.
class MRaycastTarget : public HitArea {};

}  // namespace Tuvani::Velvetpaw
