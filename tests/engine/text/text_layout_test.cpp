/*
 * Lays out short strings and compares the glyphs, in the order they stand on screen, with the
 * expected text. Seen turns a layout back into a string for this. Box sizes come from laying out a
 * second string first, so the expected breaks do not hang on the font's exact widths.
 */
#include "engine/text/text_layout.h"

#include "engine/text/unicode.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    // A zero size sets no limit, so the result's size is the natural width of the text.
    static TextLayout LayOut(std::string_view text, Vec2 size = {}, TextStyle style = {}) {
        return TextLayout::Make(text, style, {{}, size});
    }

    /// As it is seen, with a bar between lines.
    static std::string Seen(const TextLayout& layout) {
        std::u32string seen;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) seen += U'|';
            seen += layout.glyphs[i].character;
        }
        return Unicode::Encode(seen);
    }
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    struct Case {
        const char *text, *widest, *seen;
    };
    // A word wider than the box is split, as with the m's. In the last case three characters fit,
    // but the full stop may not begin a line, so だ goes down with it and the first line holds two.
    for (const auto& [text, widest, seen] : {Case{"one two three", "one two", "one two|three"},
                                             {"a\nb", "a b c", "a|b"},
                                             {"mmmmm", "mmm", "mmm|mm"},
                                             {"ねこがすき", "ねこが", "ねこが|すき"},
                                             {"ねこだ。すき", "ねこだ", "ねこ|だ。す|き"}}) {
        EXPECT_EQ(Seen(LayOut(text, LayOut(widest).size)), seen);
    }
}

TEST_F(TextLayoutTest, JoinsArabicAndReversesItLineByLine) {
    EXPECT_EQ(Seen(LayOut("بيت 12")), "12 \uFE96\uFEF4\uFE91");
    // Lines are filled in reading order and reversed afterwards, so the first word stays on the
    // upper line. Lam and alef join into one glyph.
    EXPECT_EQ(Seen(LayOut("بيت لا", LayOut("بيت").size)), "\uFE96\uFEF4\uFE91|\uFEFB");
}

TEST_F(TextLayoutTest, HasGlyphsForEveryLanguage) {
    const Glyph missing = LayOut("?").glyphs.at(0).glyph;
    for (const PlacedGlyph& placed : LayOut("ßçệЖ猫ね고กب★").glyphs)
        EXPECT_FALSE(placed.glyph.face == missing.face && placed.glyph.index == missing.index) << int(placed.character);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWord) {
    // The height is ample, so the width alone forces the shrinking: half the width needs about
    // half the font size.
    const Vec2 box{LayOut("Bestätigen").size.x / 2, 500};
    const TextLayout layout = LayOut("Bestätigen", box, {.bestFit = true});
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.fontSize, 17.5f, 0.6f);
}

TEST_F(TextLayoutTest, AppliesTagsAndShowsWhatIsNoTag) {
    // Tags may close out of order: after the color ends, c still has size 18. Glyphs 0 to 3 are a,
    // b, c and d.
    const TextLayout layout = LayOut("<color=red>a<size=18>b</color>c</size><link=\"terms\">d</link><3<size=x>");
    EXPECT_EQ(Seen(layout), "abcd<3<size=x>");
    EXPECT_EQ(layout.glyphs[1].style.color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(layout.glyphs[2].style.color);
    EXPECT_EQ(layout.glyphs[2].size, 18);
    EXPECT_EQ(layout.links.at(layout.LinkAt(layout.glyphs[3].Cell().Center())), "terms");
    EXPECT_EQ(layout.LinkAt(layout.glyphs[0].Cell().Center()), -1);
}

TEST(UnicodeTest, SurvivesBrokenBytes) {
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("aé猫🐱")), "aé猫🐱");
    // A stray continuation byte gives one replacement character, and so does a sequence cut short
    // after two of its three bytes.
    EXPECT_EQ(Unicode::Decode("\x80z\xE7\x8C"), U"\uFFFDz\uFFFD");
}

}  // namespace
