#pragma once

#include <vector>

namespace Tuvani::Velvetpaw {

struct DBJumpGameData;

/// The grid of the tower, and the draws that fill it.
namespace JumpCourse {

constexpr int COLUMN_COUNT = 5;
constexpr int MIDDLE_COLUMN = 2;
constexpr int TRAMPOLINE_ROWS = 3;  ///< how far a trampoline throws

/// The columns that one jump from this one reaches.
std::vector<int> GetCanPointList(int column);
/// The columns of the row above these. One of them can always be reached from the first below.
std::vector<int> DrawColumns(const DBJumpGameData& level, const std::vector<int>& below);
std::vector<int> DrawTrampolineRows(const DBJumpGameData& level);

}  // namespace JumpCourse
}  // namespace Tuvani::Velvetpaw
