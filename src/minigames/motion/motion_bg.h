#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The room in which the motion game is played.
class MotionBG : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows the present theme.
    void Init();

private:
    Ref<Sprite> _bg;
    Ref<Sprite> _dim;
    Ref<SkeletonPlayer> _decor;  ///< what moves in the room
};

}  // namespace Tuvani::Velvetpaw
