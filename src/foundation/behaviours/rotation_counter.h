#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Counts the circles that a finger draws without lifting.
class RotationCounter : public Component {
public:
    void Describe(Fields& fields) override { fields("numOfCircleToShow", numOfCircleToShow); }
    void SetOn(bool value) { On = value; }
    /// Call it once a frame. True as a circle closes, once there have been enough.
    bool isGestureDone();

    bool On = false;
    int numOfCircleToShow = 1;

private:
    void Start() override { On = true; }
    void Sample();
    void StartOver();

    std::vector<Vec2> gestureDetector;  // screen points
    int gestureCount = 0;
};

}  // namespace Zelva
