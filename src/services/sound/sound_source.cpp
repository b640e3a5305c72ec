/*
 * Binds a sound row's fields to their names in the data, and expands a numbered file name into
 * separate clip names.
 */
#include "services/sound/sound_source.h"

#include <charconv>

namespace Zelva {
namespace {

constexpr int HIGHEST_CLIP_NUMBER = 999;

// The whole text must be digits that fit 16 bits: the unsigned type rejects "-1", the end check
// rejects "5a", and empty text fails too.
std::optional<int> ParseWholeNumber(std::string_view text) {
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

}  // namespace

void SoundSource::Describe(Fields& fields) {
    fields("category1", category1)("category2", category2)("type", type)("localize", localize);
    fields("fileName", fileName)("ext", ext)("delay", delay)("loop", loop)("interval", interval);
    fields("volume", volume)("overlap", overlap)("key", key)("clips", clips)("idx", idx);
}

std::vector<std::string> ClipNamesOf(std::string_view fileName) {
    const size_t tilde = fileName.find('~');
    if (tilde == std::string_view::npos) return {std::string(fileName)};

    // For "mew_8~10" the left part is "mew_8", the prefix "mew_" and the ends 8 and 10. Without an
    // underscore the prefix is empty.
    const std::string_view left = fileName.substr(0, tilde);
    const std::string_view prefix = left.substr(0, left.rfind('_') + 1);
    const std::optional<int> first = ParseWholeNumber(left.substr(prefix.size()));
    const std::optional<int> last = ParseWholeNumber(fileName.substr(tilde + 1));
    std::vector<std::string> names;
    // Checking the last number is enough, since a first number above it gives no names.
    if (!first || !last || *last > HIGHEST_CLIP_NUMBER) return names;
    for (int number = *first; number <= *last; ++number) names.push_back(fmt::format("{}{:02}", prefix, number));
    return names;
}

}  // namespace Zelva
