#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace bake::svg {

/// A colour together with the darker ones that outline and shade it.
struct Tone {
    glm::vec3 base;
    glm::vec3 line;
    glm::vec3 shade;

    /// Works out an outline and a shade that suit the colour.
    static Tone From(glm::vec3 base);

    /// The member of the family that a suffix names: line, shade, deep, light or pale.
    std::optional<glm::vec3> Variant(std::string_view suffix) const;
};

/// Reads "#fbc" or "#ffb0c4".
std::optional<glm::vec3> ParseHex(std::string_view text);
std::string ToCss(glm::vec3 color, double alpha = 1);

}  // namespace bake::svg
