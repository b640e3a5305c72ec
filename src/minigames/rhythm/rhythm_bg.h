#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The place where the food falls: a bakery, a beach or a night market.
class RhythmBG : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();

    /// A dark copy of the picture, for the tutorial.
    Ref<Sprite> Dim;

private:
    Ref<Sprite> _bg;
    Ref<SkeletonPlayer> _audience;
};

}  // namespace Tuvani::Velvetpaw
