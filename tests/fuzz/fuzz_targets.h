#pragma once

#include <span>
#include <string>
#include <string_view>

/// One way in which text from outside enters the game. Whatever the text, the game may refuse it or log an error, but
/// must not crash, hang or throw. Its seeds are the files in seeds/<name>/.
struct FuzzTarget {
    static std::span<const FuzzTarget> All();

    /// Starts an engine of its own.
    void Run(const std::string& input) const;

    std::string_view name;
    void (*feed)(const std::string& input);
};
