#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Measures how far a finger turns around its object.
class DRotateDeltaAngle : public Component {
public:
    void InitAngle();
    /// Degrees counter-clockwise since the last call.
    float DragAngle();

    Vec2 startDragPosition;
    float lastAngle = 0;

private:
    float AngleOf(Vec2 point) const;
};

}  // namespace Zelva
