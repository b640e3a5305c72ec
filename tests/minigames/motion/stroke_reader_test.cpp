/*
 * Feeds strokes to the reader point by point, as a finger would, and compares the shape it
 * reports. Hand-made corners, filled in with short steps, pin down the border cases. Strokes
 * generated with a child's wobble then measure how often each of the four shapes is recognised.
 */
#include "minigames/motion/stroke_reader.h"

#include <gtest/gtest.h>

#include "support/child_strokes.h"

using namespace Tuvani::Velvetpaw;
using enum MOTION_STATUS;

namespace {

// The first point goes in twice, by Begin and by Extend, so the reader has to cope with a step of
// no length.
MOTION_STATUS Read(StrokeReader& reader, const std::vector<Vec2>& points) {
    reader.Begin(points.front());
    for (const Vec2& point : points) reader.Extend(point);
    return reader.Shape();
}

/// Straight lines through the corners, in short steps.
std::vector<Vec2> Through(const std::vector<Vec2>& corners) {
    // The first corner is already there, so its loop adds nothing; a lone corner gives a single
    // point, the tap.
    std::vector<Vec2> points{corners.front()};
    for (const Vec2& corner : corners) {
        while (points.back() != corner) points.push_back(MoveTowards(points.back(), corner, 0.12f));
    }
    return points;
}

TEST(StrokeReader, TellsTheShapesApart) {
    const struct {
        const char* what;
        std::vector<Vec2> corners;
        MOTION_STATUS shape;
    } cases[] = {
        {"a tap", {{1, 1}}, NONE},
        {"a dab", {{0, 0}, {0.3f, 0.3f}}, NONE},
        {"across", {{0, 0}, {3, 0.2f}}, WIDTH},
        {"across, with a bow", {{0, 0}, {2, 0.7f}, {6, 0.1f}}, WIDTH},
        {"upright", {{0, 0}, {0.2f, 3}}, HEIGHT},
        {"a square box", {{0, 0}, {2, 2}}, HEIGHT},
        {"a caret with a long second leg", {{0, 0}, {1.5f, 2}, {4, -1}}, UPARROW},
        {"a vee, leftwards", {{0, 0}, {-1.5f, -2}, {-3, 0}}, DOWNARROW},
        {"a caret with a flick", {{0, 0}, {1.5f, 2}, {3, 0.2f}, {3.5f, 0.6f}}, NONE},
        {"a scribble", {{0, 0}, {9, 0}, {0, 0}, {12, 0}}, NONE},
    };
    for (const auto& [what, corners, shape] : cases) {
        StrokeReader reader;
        EXPECT_EQ(Read(reader, Through(corners)), shape) << what;
    }
}

TEST(StrokeReader, ReadsAChildsWobblyStrokes) {
    constexpr int STROKES = 1000;
    std::mt19937 chance(1);
    // One reader serves all the strokes, so Begin must leave nothing of the stroke before.
    StrokeReader reader;
    reader.threshold = 0.3f;  // as in the scene
    for (const MOTION_STATUS shape : {WIDTH, HEIGHT, UPARROW, DOWNARROW}) {
        int recognised = 0;
        for (int i = 0; i < STROKES; ++i) recognised += Read(reader, ChildStroke(shape, chance)) == shape;
        // Multiplying first keeps the integer arithmetic exact: 1000 * 98 / 100 asks for 980
        // strokes.
        EXPECT_GE(recognised, STROKES * 98 / 100) << ToString(shape);
    }
}

}  // namespace
