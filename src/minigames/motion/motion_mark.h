#pragma once

#include "minigames/motion/stroke_reader.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

/// A shape over a monster's head, for the child to draw.
class MotionMark : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(MOTION_STATUS shapeType);
    /// The active mark, the next to draw, glows, and no other monster's marks hide it.
    void OnActive(bool active);
    void Release();

    MOTION_STATUS MotionStatus() const { return _motionStatus; }

private:
    Ref<SkeletonAnimation> _skeleton;
    MOTION_STATUS _motionStatus = MOTION_STATUS::NONE;
};

}  // namespace Tuvani::Velvetpaw
