#pragma once

#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

/// The hot-air balloon of the house or the garden. Nobody owns it; once the garden is open, a tap on it leads to the
/// other world.
class ToyItemAirBalloon : public ToyItem {
public:
    void Init() override;
    /// Leads its touch to its own handlers, and to no others.
    void SetUserInput();

    /// Notes who travels, if anybody, and takes no more input in this scene.
    void PrepareTravel(CAT_TYPE passenger);
    /// Loads the other world.
    static void Travel();

private:
    void Swell();
    void LetGo();

    bool _isPressed = false;
};

}  // namespace Tuvani::Velvetpaw
