/*
 * Draws thousands of platform rows and hundreds of trampoline layouts and checks them against the
 * rules of a course that can be climbed. A step up goes to a neighbouring column, so a difference
 * of one is the way on between two rows, but a clash within one row. Each drawn row is handed to
 * the next draw as the row below.
 */
#include "minigames/jump/jump_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/tables/db_rows.h"
#include "support/engine_test.h"

using namespace Tuvani::Velvetpaw;

namespace {

class JumpCourseDraws : public EngineTest {};

bool LeadsOn(int column, const std::vector<int>& above) {
    return std::ranges::any_of(above, [column](int next) { return std::abs(next - column) == 1; });
}

TEST_F(JumpCourseDraws, ThereIsAlwaysAWayUpAndPlatformsNeverTouch) {
    const DBJumpGameData level{.platformCount1 = 30, .platformCount2 = 30};
    std::set<size_t> sizes;
    std::vector<int> below{1, 3};
    for (int row = 0; row < 2000; ++row) {
        const std::vector<int> columns = JumpCourse::DrawColumns(level, below);
        // Only the first column of the row below is held to having a way on here.
        ASSERT_TRUE(LeadsOn(below.front(), columns));
        for (const int column : columns) {
            ASSERT_TRUE(column >= 0 && column < JumpCourse::COLUMN_COUNT);
            ASSERT_FALSE(LeadsOn(column, columns));
            ASSERT_EQ(std::ranges::count(columns, column), 1);
        }
        sizes.insert(columns.size());
        below = columns;
    }
    EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3}));
}

// The first levels rely on this.
TEST_F(JumpCourseDraws, RowsOfTwoHaveNoDeadEnds) {
    const DBJumpGameData level{.platformCount2 = 100};
    std::vector<int> below{1, 3};
    std::vector<int> reached = below;
    for (int row = 0; row < 2000; ++row) {
        below = JumpCourse::DrawColumns(level, below);
        for (const int column : reached) ASSERT_TRUE(LeadsOn(column, below)) << row;
        // Keeps the columns that a climb can arrive at: if only 0 was reached and the new row is
        // {1, 3}, 1 stays and 3 goes.
        const std::vector<int> from = std::exchange(reached, below);
        std::erase_if(reached, [&](int column) { return !LeadsOn(column, from); });
    }
}

TEST_F(JumpCourseDraws, TrampolinesKeepToTheirRangeAndTheirDistance) {
    const DBJumpGameData level{.trampolineCount = 3, .trampolineAppearmin = 4, .trampolineAppearmax = 35};
    for (int course = 0; course < 200; ++course) {
        const std::vector<int> rows = JumpCourse::DrawTrampolineRows(level);
        ASSERT_EQ(rows.size(), 3u);
        // The upper bound is exclusive, and 4, 9, 14 is the lowest layout that passes.
        ASSERT_TRUE(rows[0] >= 4 && rows[1] >= rows[0] + 5 && rows[2] >= rows[1] + 5 && rows[2] < 35);
    }
}

}  // namespace
