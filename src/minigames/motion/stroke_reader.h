#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The shapes of strokes and of marks: none, across, upright, a caret and a vee.
BOOST_DEFINE_ENUM_CLASS(MOTION_STATUS, NONE, WIDTH, HEIGHT, UPARROW, DOWNARROW)

/// The colour in which a shape is drawn.
Color ColorOf(MOTION_STATUS shape);

/// Tells the shape of a stroke while it is drawn, from the way in which the box round it grows.
class StrokeReader {
public:
    void Begin(Vec2 point);
    /// Follows the finger. False when the box has changed too little for a new reading.
    bool Extend(Vec2 point);

    MOTION_STATUS Shape() const { return _checkMotionStatus; }
    const std::vector<Vec2>& Points() const { return _points; }
    /// The width and height of the box.
    Vec2 Size() const;

    /// The least change of the box between two readings.
    float threshold = 0.5f;

private:
    MOTION_STATUS Classify(Vec2 size) const;

    std::vector<Vec2> _points;
    MOTION_STATUS _checkMotionStatus = MOTION_STATUS::NONE;
    Vec2 _line_last{0, 0};  ///< the box at the last reading, which may be of the stroke before
};

}  // namespace Tuvani::Velvetpaw
