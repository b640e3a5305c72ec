#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class CatBalloonUI;

/// Pops a cat's balloon in. From then on it bobs, swells and stays while it is pressed, and can be tapped.
void OfferBalloon(Ref<CatBalloonUI> balloon, Action onTapped);

}  // namespace Tuvani::Velvetpaw
