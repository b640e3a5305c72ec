#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace engine {

/// Where something sits in a box.
BOOST_DEFINE_ENUM_CLASS(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// (0, 0) for the bottom left to (1, 1) for the top right.
inline Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {(index % 3) / 2.0f, 1 - (index / 3) / 2.0f};
}

/// Everything that decides where the letters of a text go. Sizes are in design pixels.
struct TextStyle {
    std::string font = DEFAULT_FONT;
    float fontSize = 36;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;  // shrink, down to minSize, until the text fits its box
    float minSize = 10;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph glyph;
    char32_t character = 0;
    Vec2 pen{};  // on the baseline
    float size = 0;
    CharacterStyle style;

    /// The part of its line that the glyph takes up.
    Rect Cell() const;
};

/// A text broken into lines and placed in a box. Give it text in reading order: it joins and reverses Arabic itself.
struct TextLayout {
    /// A box without width does not wrap.
    static TextLayout Make(std::string_view text, const TextStyle& style, const Rect& box);

    /// The index into `links` of the link at a point, or -1.
    int LinkAt(Vec2 point) const;

    std::vector<PlacedGlyph> glyphs;  // line by line, from left to right
    std::vector<std::string> links;
    Vec2 size{};
    float fontSize = 0;  // after best fit
    int lineCount = 0;
    Rect caret;  // without width, after the last character
};

}  // namespace engine
