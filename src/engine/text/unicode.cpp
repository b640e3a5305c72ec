/*
 * Converts between UTF-8 and UTF-32 and decides where a line of text may break. Decoding takes
 * characters off the front of a view until it is empty, so broken input gives replacement
 * characters, not an error. Length decodes in full to count. The break rules work on decoded
 * characters, and what forbids a break is tested before what allows one.
 */
#include "engine/text/unicode.h"

#include <bit>

namespace engine::Unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！）」』】〉》ー〜～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)";
constexpr std::u32string_view NEVER_LAST = U"（「『【〈《(";
constexpr std::u32string_view THAI_LEADING_VOWELS = U"เแโใไ";

bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

/// Takes one character off the front.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0xE3 is 1110 0011, so three
    // bytes, and the mask below keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the view and is decoded afresh as the start of the
        // next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return character <= LAST_CHARACTER ? character : REPLACEMENT;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) text += TakeCharacter(utf8);
    return text;
}

std::string Encode(std::u32string_view text) {
    constexpr std::array<unsigned, 4> LEAD_MARKS{0, 0xC0, 0xE0, 0xF0};
    std::string utf8;
    for (const char32_t character : text) {
        // Each comparison that holds adds a byte: U+3042 passes two of them, so two bytes follow
        // the lead, giving E3 81 82.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        utf8 += static_cast<char>(LEAD_MARKS[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return utf8;
}

int Length(std::string_view utf8) { return static_cast<int>(Decode(utf8).size()); }

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == 0x200B || character == 0x3000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr auto npos = std::u32string_view::npos;
    // Refusing a break before a space puts it after the last space of a run.
    if (IsSpace(after) || NEVER_FIRST.find(after) != npos || NEVER_LAST.find(before) != npos) return false;
    return IsSpace(before) || before == U'-' || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after) ||
           THAI_LEADING_VOWELS.find(after) != npos;
}

}  // namespace engine::Unicode
