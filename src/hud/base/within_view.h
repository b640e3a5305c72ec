#pragma once

#include "foundation/library.h"

namespace engine {
class RectTransform;
}

namespace Tuvani::Velvetpaw {

/// How far a card or balloon on the world's canvas, its pivot at `anchor`, must move to be wholly in the main camera's
/// view. It is measured at its full size, whatever its pop or pulse. It never moves so far that the anchor leaves it,
/// so that it still stands over what it speaks for, and goes out of view with that.
Vec2 ShiftIntoView(const RectTransform& rect, Vec2 anchor);

}  // namespace Tuvani::Velvetpaw
