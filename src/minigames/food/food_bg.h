#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// Paints the truck and the place where it stands in the theme of the day, and dresses the cook.
class FoodBG : public Component {
public:
    void Describe(Fields& fields) override;

    /// The scenery, which the cut scene shares.
    void SetPlace();
    void SetBG();

private:
    Ref<Sprite> _place;
    Ref<Sprite> _spinner;  ///< the sun's rays, the big wheel or the mill's sails
    Ref<Sprite> _truckBack;
    Ref<Sprite> _truckFront;
    Ref<Sprite> _plate;
    std::vector<Ref<Sprite>> _platter;
    Ref<SkeletonPlayer> _cat;
};

}  // namespace Tuvani::Velvetpaw
