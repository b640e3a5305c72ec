#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A paragraph whose Arabic letters are joined, and whose lines can be put in the order in which they are seen.
class BidiParagraph {
public:
    explicit BidiParagraph(std::u32string_view text);

    /// As long as the text. A letter swallowed by a ligature becomes U+FEFF.
    const std::u32string& Shaped() const { return _shaped; }

    /// The indices of one line's characters, from left to right.
    std::vector<int> VisualOrder(int begin, int end) const;

private:
    std::u32string _shaped;
    std::vector<std::uint32_t> _types;
    std::vector<signed char> _levels;
    std::uint32_t _direction;
};

}  // namespace engine
