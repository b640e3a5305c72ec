/*
 * Small text helpers for splitting lists, reading numbers, choosing alternatives and replacing
 * substrings. Both forms of Numbers rest on Split, and malformed numbers throw
 * std::invalid_argument.
 */
#include "bake/pictures/words.h"

#include <charconv>

namespace bake::svg {

namespace {

std::string Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(BLANKS) + 1 - first));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the search gives npos. Capping it at the size keeps end + 1
        // from wrapping round to 0, which would restart the loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (std::string piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Split(text, " ,\t\r\n")) {
        // A trailing "px" is left out of the parse, so "12px" reads as 12. The number must then
        // fill the rest of the word: "12pt" throws.
        const char* last = word.data() + word.size() - (word.ends_with("px") ? 2 : 0);
        const auto [end, error] = std::from_chars(word.data(), last, numbers.emplace_back());
        if (error != std::errc() || end != last) throw std::invalid_argument("\"" + word + "\" is not a number");
    }
    return numbers;
}

std::vector<double> Numbers(std::string_view text, size_t count) {
    std::vector<double> numbers = Numbers(text);
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("\"{}\" must be {} number(s)", text, count));
    return numbers;
}

std::string Alternative(std::string_view text, int index) {
    const auto count = std::ranges::count(text, '|') + 1;
    if (count == 1) return std::string(text);
    // With "pink|mint|sky" and index 4, 4 % 3 = 1 piece is dropped and "mint" is left. Text
    // without a bar has already been returned untrimmed.
    for (auto skipped = index % count; skipped > 0; --skipped) text.remove_prefix(text.find('|') + 1);
    return Trim(text.substr(0, text.find('|')));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace bake::svg
