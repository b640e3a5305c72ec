/*
 * Draws the rows of the tower and the rows that hold trampolines. The order within a row matters:
 * DrawColumns puts its first platform beside the first one below, which keeps a path open. The row
 * passed in must not be empty, since its front is read.
 */
#include "minigames/jump/jump_course.h"

#include <algorithm>
#include <cstdlib>

#include "data/tables/db_rows.h"
#include "foundation/common/numbers.h"

namespace Tuvani::Velvetpaw::JumpCourse {
namespace {

constexpr int FULL_ROW = 3;
constexpr int TRAMPOLINE_GAP = 5;

/// A column that is neither beside `first` nor straight above a platform.
int DrawDistantColumn(int first, const std::vector<int>& below) {
    std::vector<int> columns = DCommon::GetIndexList(COLUMN_COUNT);
    // From {0}, the first platform is at 1, so 0, 1 and 2 go and 3 or 4 is drawn.
    std::erase_if(columns,
                  [&](int column) { return std::abs(column - first) <= 1 || std::ranges::count(below, column); });
    return Random::Pick(columns);
}

}  // namespace

std::vector<int> GetCanPointList(int column) {
    std::vector<int> columns;
    if (column > 0) columns.push_back(column - 1);
    if (column < COLUMN_COUNT - 1) columns.push_back(column + 1);
    return columns;
}

std::vector<int> DrawColumns(const DBJumpGameData& level, const std::vector<int>& below) {
    const bool fullRowFits = std::ranges::all_of(below, [](int column) { return column % 2 == 1; });
    int count = level.GetPlatformCount();
    // These columns have neighbours only in 1 and 3, hence the odd test. A three that doesn't fit
    // is drawn again, so the level must be able to give another count.
    if (count == FULL_ROW && fullRowFits) return {0, 2, 4};
    while (count == FULL_ROW) count = level.GetPlatformCount();

    std::vector<int> reachable = GetCanPointList(below.front());
    const int first = Random::Pick(reachable);
    if (count == 1) return {first};
    std::erase(reachable, first);
    // Above column 2 this gives 1 and 3 in either order. Above an edge no neighbour is left, so
    // the second is drawn farther off.
    return {first, reachable.empty() ? DrawDistantColumn(first, below) : reachable.front()};
}

std::vector<int> DrawTrampolineRows(const DBJumpGameData& level) {
    std::vector<int> rows;
    int from = level.trampolineAppearmin;
    for (int left = level.trampolineCount; left > 0; --left) {
        // From 10 to 40 with three trampolines the span is 10. If the first is at 18, the second
        // is drawn from 23 to 33.
        const int span = (level.trampolineAppearmax - level.trampolineAppearmin) / level.trampolineCount;
        rows.push_back(Random::Range(from, left == 1 ? level.trampolineAppearmax : from + span));
        from = rows.back() + TRAMPOLINE_GAP;
    }
    return rows;
}

}  // namespace Tuvani::Velvetpaw::JumpCourse
