/*
 * Samples a path along two straight legs between three random corners, then bends it with a slow
 * wave and shakes each point a little. All chance comes from the caller's generator, so the same
 * seed repeats the same stroke.
 */
#include "support/child_strokes.h"

#include <numbers>

using engine::Vec2;
using Tuvani::Velvetpaw::MOTION_STATUS;

namespace {

float Between(float low, float high, std::mt19937& chance) { return std::uniform_real_distribution(low, high)(chance); }

/// Its start, middle and end, had the hand been steady.
std::array<Vec2, 3> Corners(MOTION_STATUS shape, std::mt19937& chance) {
    const auto any = [&](float low, float high) { return Between(low, high, chance); };
    if (shape == MOTION_STATUS::WIDTH)
        return {{{-any(1.5f, 3.5f), any(-0.3f, 0.3f)}, {0, 0}, {any(1.5f, 3.5f), any(-0.3f, 0.3f)}}};
    if (shape == MOTION_STATUS::HEIGHT)
        return {{{any(-0.4f, 0.4f), any(1, 2.2f)}, {0, 0}, {any(-0.4f, 0.4f), -any(1, 2.2f)}}};
    // With 1 the middle corner lies above both ends. With -1 all heights change sign, which turns
    // the arrow upside down.
    const float up = shape == MOTION_STATUS::UPARROW ? 1 : -1;
    return {{{-any(0.9f, 2), -up * any(0.5f, 1.5f)}, {0, up * any(1, 1.5f)}, {any(0.9f, 2), -up * any(0.5f, 1.5f)}}};
}

}  // namespace

std::vector<Vec2> ChildStroke(MOTION_STATUS shape, std::mt19937& chance) {
    auto corners = Corners(shape, chance);
    // Half of the strokes run from the last corner to the first.
    if (chance() % 2 == 0) std::ranges::reverse(corners);
    const int frames = static_cast<int>(Between(20, 70, chance));
    const float waver = Between(0.05f, 0.16f, chance);
    const Vec2 turns{Between(1, 2.5f, chance), Between(1, 2.5f, chance)};
    const Vec2 phase{Between(0, 1, chance), Between(0, 1, chance)};

    std::vector<Vec2> points;
    for (int frame = 0; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        // Each leg takes half of the time, so the longer one is drawn faster. At t = 0.25 the
        // point is halfway along the first leg, and at 0.5 both formulas meet in the middle
        // corner.
        const Vec2 steady =
            t < 0.5f ? glm::mix(corners[0], corners[1], 2 * t) : glm::mix(corners[1], corners[2], 2 * t - 1);
        const Vec2 angle = (turns * t + phase) * 2.f * std::numbers::pi_v<float>;
        const Vec2 tremor{Between(-0.015f, 0.015f, chance), Between(-0.015f, 0.015f, chance)};
        points.push_back(steady + waver * Vec2(std::sin(angle.x), std::sin(angle.y)) + tremor);
    }
    return points;
}
