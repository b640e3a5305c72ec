#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::svg {

/// The pieces between any of the separators, trimmed, less the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// The numbers in "10 20, 30 40". Throws std::invalid_argument on anything else.
std::vector<double> Numbers(std::string_view text);
/// The same, when there must be exactly so many.
std::vector<double> Numbers(std::string_view text, size_t count);

/// One of the alternatives in "pink|mint|sky", counting round and round. An alternative may be empty.
std::string Alternative(std::string_view text, int index);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace bake::svg
