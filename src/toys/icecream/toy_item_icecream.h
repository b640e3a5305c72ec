#pragma once

#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The ice-cream stand. It shuts up shop with its scene.
class ToyItemIcecream : public ToyItem {
public:
    void Release() override;
    void Refresh() override { OpenIfBoxed(); }
};

}  // namespace Tuvani::Velvetpaw
