#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

/// A place in the sources, such as "assets/kit/buttons.svg", line 12. Line 0 stands for the whole file.
struct Location {
    std::string file;
    int line = 0;

    /// "assets/kit/buttons.svg:12"
    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A bad source. It stops the bake with "file:line: reason".
class Error : public std::runtime_error {
public:
    Error(const Location& where, std::string_view reason)
        : std::runtime_error(where.ToString() + ": " + std::string(reason)) {}
};

}  // namespace bake
