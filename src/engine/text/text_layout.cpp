/*
 * Places the glyphs of a text in a box. Make parses the tags, has each paragraph joined and
 * matched to glyphs, breaks it into lines, and then sets the lines from top to bottom. Advances
 * are kept in font sizes, so the paragraphs are shaped once and a Block can be rebuilt at smaller
 * sizes until the text fits. Lines point into the paragraphs, and those into the parsed text, so
 * both must stay in place until the layout is done.
 */
#include "engine/text/text_layout.h"

#include "engine/core/per_run.h"
#include "engine/text/bidi_paragraph.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// One line height for every font, in font sizes, so that a box laid out in English holds the other scripts too.
constexpr float ASCENT = 0.96f;
constexpr float DESCENT = 0.24f;
constexpr float SHRINK_STEP = 0.94f;
constexpr float TOLERANCE = 0.01f;  // a box sized to its text must not wrap it over a rounding error

// These characters get an empty glyph but keep their place, so indices still match the text.
// U+FEFF is among them because a ligature leaves it behind.
bool IsInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || character == 0xFE0F || character == 0xFEFF;
}

// The shaped text, `styles` and `glyphs` share one index and must be equally long.
struct Paragraph {
    BidiParagraph bidi;
    std::span<const CharacterStyle> styles;
    std::vector<Glyph> glyphs;

    float Advance(int index) const { return glyphs[index].advance * styles[index].scale; }
};

/// Measures are in font sizes.
struct Line {
    const Paragraph* paragraph;
    int begin;
    int end;
    float width = 0;  // less its trailing spaces
    float scale = 0;  // of its tallest character
    // Makes Fits refuse the block, so a best-fit text shrinks before it breaks a word.
    bool splitsWord = false;
};

std::vector<Paragraph> ShapeParagraphs(const RichText& text, const std::string& font) {
    Fonts& fonts = PerRun<Fonts>();
    const int face = fonts.FaceNamed(font);
    const std::u32string_view characters = text.characters;

    std::vector<Paragraph> paragraphs;
    // `<=` lets an empty text, or one that ends in a line break, yield a last empty paragraph:
    // "a\n" has two.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t length = std::min(characters.find(U'\n', begin), characters.size()) - begin;
        Paragraph paragraph{BidiParagraph(characters.substr(begin, length)),
                            std::span(text.styles).subspan(begin, length)};
        for (const char32_t character : paragraph.bidi.Shaped())
            paragraph.glyphs.push_back(IsInvisible(character) ? Glyph{} : fonts.Find(face, character));
        paragraphs.push_back(std::move(paragraph));
        begin += length + 1;
    }
    return paragraphs;
}

Line MeasureLine(const Paragraph& paragraph, int begin, int end, bool splitsWord) {
    // An empty line takes scale 1, or it would have no height. Otherwise the characters decide, so
    // a line of only small ones is lower.
    Line line{&paragraph, begin, end, 0, begin == end ? 1.0f : 0.0f, splitsWord};
    float pen = 0;
    for (int i = begin; i < end; ++i) {
        pen += paragraph.Advance(i);
        if (!Unicode::IsSpace(paragraph.bidi.Shaped()[i])) line.width = pen;
        line.scale = std::max(line.scale, paragraph.styles[i].scale);
    }
    return line;
}

/// As much as fits from `begin` on, and at least one character.
Line TakeLine(const Paragraph& paragraph, int begin, float maxWidth) {
    const std::u32string& text = paragraph.bidi.Shaped();
    const int length = static_cast<int>(text.size());
    float pen = 0;
    int lastBreak = begin;
    for (int i = begin; i < length; ++i) {
        // Noted before the character is measured, so the break falls in front of the one that
        // overruns.
        if (i > begin && Unicode::CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
        pen += paragraph.Advance(i);
        // The first character is taken even if too wide, or the lines would never advance. Spaces
        // may hang over the edge, and characters without width stay with the one before.
        if (pen <= maxWidth || i == begin || Unicode::IsSpace(text[i]) || paragraph.Advance(i) == 0) continue;
        // No break since the start of the line: the word is cut in front of the character that did
        // not fit.
        const bool splitsWord = lastBreak == begin;
        return MeasureLine(paragraph, begin, splitsWord ? i : lastBreak, splitsWord);
    }
    return MeasureLine(paragraph, begin, length, false);
}

/// The lines of a text at one font size.
struct Block {
    Block(const std::vector<Paragraph>& paragraphs, const TextStyle& style, float fontSize, float boxWidth)
        : fontSize(fontSize) {
        // The limit is in font sizes, like the advances: a box 300 wide holds about 10 at size 30.
        const float maxWidth = style.wrap && boxWidth > 0 ? (boxWidth + TOLERANCE) / fontSize : INFINITY;
        for (const Paragraph& paragraph : paragraphs) {
            int begin = 0;
            // Runs at least once, so an empty paragraph still gets its line.
            do {
                lines.push_back(TakeLine(paragraph, begin, maxWidth));
                begin = lines.back().end;
            } while (begin < std::ssize(paragraph.glyphs));
        }
        for (const Line& line : lines) {
            size.x = std::max(size.x, line.width * fontSize);
            // Spacing applies between lines, not below the last: two lines at size 50 with spacing
            // 1.5 are 60 * 1.5 + 60 = 150 high.
            size.y += HeightOf(line) * (&line == &lines.back() ? 1 : style.lineSpacing);
        }
    }

    float HeightOf(const Line& line) const { return (ASCENT + DESCENT) * line.scale * fontSize; }

    bool Fits(Vec2 box) const {
        return size.x <= box.x + TOLERANCE && size.y <= box.y + TOLERANCE &&
               std::ranges::none_of(lines, &Line::splitsWord);
    }

    float fontSize;
    std::vector<Line> lines;
    Vec2 size{};
};

void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) {
    const Paragraph& paragraph = *line.paragraph;
    const std::u32string& text = paragraph.bidi.Shaped();
    int end = line.end;
    // Trailing spaces are cut before reordering, so they cannot shift a right-to-left line. Their
    // width only moves the caret.
    float trailingSpace = 0;
    while (end > line.begin && Unicode::IsSpace(text[end - 1])) trailingSpace += paragraph.Advance(--end);

    for (const int i : paragraph.bidi.VisualOrder(line.begin, end)) {
        if (IsInvisible(text[i])) continue;
        const CharacterStyle& style = paragraph.styles[i];
        // The pen lies on the baseline, so characters of different sizes on a line stand level.
        layout.glyphs.push_back({paragraph.glyphs[i], text[i], pen, layout.fontSize * style.scale, style});
        pen.x += paragraph.Advance(i) * layout.fontSize;
    }
    // Each line overwrites the caret, so the last line's remains. The glyph has no advance, which
    // gives a cell without width.
    layout.caret = PlacedGlyph{.pen = pen + Vec2(trailingSpace * layout.fontSize, 0), .size = layout.fontSize}.Cell();
}

}  // namespace

// Depends on advance and size, not on the drawn shape: size 40 with advance 0.5 is 20 wide, from
// 9.6 below the pen to 38.4 above.
Rect PlacedGlyph::Cell() const {
    return {pen + Vec2(0, -DESCENT * size), pen + Vec2(glyph.advance * size, ASCENT * size)};
}

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, const Rect& box) {
    // At least 1, because scales and line widths are divided by the font size.
    const float fullSize = std::max(style.fontSize, 1.0f);
    const float minSize = std::max(style.minSize, 1.0f);
    const RichText rich = style.richText ? RichText::Parse(text, fullSize) : RichText::Plain(text);
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(rich, style.font);

    Block block(paragraphs, style, fullSize, box.Size().x);
    // Each try breaks the lines afresh: 100, 94, 88.36 and so on. It stops at `minSize`, whether
    // the text fits there or not.
    while (style.bestFit && block.fontSize > minSize && !block.Fits(box.Size()))
        block = Block(paragraphs, style, std::max(block.fontSize * SHRINK_STEP, minSize), box.Size().x);

    TextLayout layout{.links = rich.links,
                      .size = block.size,
                      .fontSize = block.fontSize,
                      .lineCount = static_cast<int>(block.lines.size())};
    const Vec2 align = AlignmentPoint(style.align);
    // Y points up. In a box 100 high, a block of 60 with `align.y` 0.5 leaves 20 below it, so its
    // top is at 80. A block that is too high makes the free space negative and sticks out
    // according to the alignment.
    float top = box.min.y + (box.Size().y - block.size.y) * align.y + block.size.y;
    for (const Line& line : block.lines) {
        const float left = box.min.x + (box.Size().x - line.width * block.fontSize) * align.x;
        // Lowers the pen from the line's top to its baseline, by the ascent of the tallest
        // character.
        PlaceLine(line, {left, top - ASCENT * line.scale * block.fontSize}, layout);
        top -= block.HeightOf(line) * style.lineSpacing;
    }
    return layout;
}

// The point must be in the coordinates of the box given to Make. Spaces inside a line have cells
// too, so a link has no gaps between its words.
int TextLayout::LinkAt(Vec2 point) const {
    for (const PlacedGlyph& glyph : glyphs)
        if (glyph.style.link >= 0 && glyph.Cell().Contains(point)) return glyph.style.link;
    return -1;
}

}  // namespace engine
