#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

/// Letter case in keys, tags and codes. Only ASCII letters change, so none of this is for texts that are shown.
namespace Zelva::Letters {

inline std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(text, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lowered;
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace Zelva::Letters
