/*
 * Collects the touch's path as spaced points and judges, once a frame, whether they form a circle.
 * Sample gathers and clears the points; isGestureDone measures them and counts.
 */
#include "foundation/behaviours/rotation_counter.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace Zelva {
namespace {

constexpr float POINT_SPACING = 10;  // pixels
constexpr size_t FEWEST_POINTS = 10;

}  // namespace

REGISTER_COMPONENT(RotationCounter);

void RotationCounter::StartOver() {
    gestureDetector.clear();
    gestureCount = 0;
}

void RotationCounter::Sample() {
    const auto touch = Input::CurrentTouch();
    if (!touch) return StartOver();
    // A lift drops the points but keeps the count; a frame without a touch resets both.
    if (touch->IsLifted()) return gestureDetector.clear();
    if (touch->phase != TouchPhase::Moved) return;
    if (gestureDetector.empty() || Distance(gestureDetector.back(), touch->position) > POINT_SPACING)
        gestureDetector.push_back(touch->position);
}

bool RotationCounter::isGestureDone() {
    if (!On) return false;
    Sample();
    if (gestureDetector.size() < FEWEST_POINTS) return false;

    Vec2 gestureSum;
    float gestureLength = 0;
    Vec2 previous;
    for (size_t i = 0; i + 2 < gestureDetector.size(); ++i) {
        const Vec2 segment = gestureDetector[i + 1] - gestureDetector[i];
        gestureSum += segment;
        gestureLength += Length(segment);
        // A negative product means a turn of more than 90 degrees between neighbouring segments.
        // Such a doubling back throws away the circles counted so far too.
        if (glm::dot(segment, std::exchange(previous, segment)) < 0) {
            StartOver();
            return false;
        }
    }

    const int span = Screen::Width() + Screen::Height();
    // A circle is a long path that ends near its start. On a screen of 1080 by 1920 the span is
    // 3000, so the segments must total more than 750 pixels and their sum must be shorter than
    // 375.
    if (gestureLength <= span / 4 || Length(gestureSum) >= span / 8) return false;
    // The next circle starts from fresh points, while the count runs on.
    gestureDetector.clear();
    return ++gestureCount >= numOfCircleToShow;
}

}  // namespace Zelva
