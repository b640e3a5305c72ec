#pragma once

#include <string>
#include <string_view>

namespace engine::Unicode {

/// Broken sequences become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// The number of characters, which is not the number of bytes.
int Length(std::string_view utf8);

bool IsSpace(char32_t character);

/// Whether a line may end between the two: after a space or hyphen, or anywhere in Chinese and Japanese
/// that leaves no punctuation stranded.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine::Unicode
