#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the tags around a character say about it.
struct CharacterStyle {
    std::optional<Color> color;
    float scale = 1;  // of the text's font size
    bool bold = false;
    bool underline = false;
    int link = -1;  // index into RichText::links
};

/// A text with its tags taken out: <color=#f80>, <color=red>, <size=20>, <size=80%>, <b>, <i>, <u>, <br> and
/// <link=id>. Anything else between angle brackets stays as it is written.
struct RichText {
    static RichText Parse(std::string_view text, float fontSize);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    std::vector<CharacterStyle> styles;  // one a character
    std::vector<std::string> links;
};

}  // namespace engine
