/*
 * Cuts sheet text into pieces and converts single cells; a text cell is stored exactly as it came,
 * while number and flag cells lose the blanks and carriage returns around them first.
 */
#include "data/loading/sheet_cells.h"

namespace Tuvani::Velvetpaw::SheetCells {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string Trimmed(std::string_view cell) {
    constexpr std::string_view blanks = " \r";
    const size_t first = cell.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // In " 12\r" the first kept character is at 1 and the last at 2, so 2 + 1 - 1 = 2 characters
    // remain.
    return std::string(cell.substr(first, cell.find_last_not_of(blanks) + 1 - first));
}

void Convert(const std::string& cell, std::string& field) { field = cell; }

void Convert(const std::string& cell, float& field) {
    field = static_cast<float>(Zelva::JsonMap::ParseNumber(Trimmed(cell)));
}

void Convert(const std::string& cell, bool& field) { field = Zelva::JsonMap::ParseBool(Trimmed(cell)); }

}  // namespace Tuvani::Velvetpaw::SheetCells
