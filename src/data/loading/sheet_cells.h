#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json_map.h"

/// Turns the cells of a tab-separated sheet into the fields of a described row.
namespace Tuvani::Velvetpaw::SheetCells {

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Without the blanks and line ends around it.
std::string Trimmed(std::string_view cell);

// Each throws, and leaves the field as it is, when the cell does not convert.
void Convert(const std::string& cell, std::string& field);
void Convert(const std::string& cell, float& field);
void Convert(const std::string& cell, bool& field);

template <class T>
void Convert(const std::string& cell, T& field) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        field = Zelva::JsonMap::FromWord<T>(Trimmed(cell));
    } else {
        throw std::invalid_argument("a cell cannot fill a field of this kind");
    }
}

/// Puts a cell, unless it is empty, into the row's field of that index. Throws when there is no such field.
template <class Row>
void Store(const std::string& cell, size_t column, Row& row) {
    size_t fieldCount = 0;
    Zelva::JsonMap::ForEachField(row, [&](const char*, auto& field) {
        if (fieldCount++ == column && !cell.empty()) Convert(cell, field);
    });
    if (column >= fieldCount) throw std::out_of_range(fmt::format("there is no field for column {}", column));
}

}  // namespace Tuvani::Velvetpaw::SheetCells
