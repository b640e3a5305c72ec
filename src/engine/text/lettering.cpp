/*
 * Lays out a styled text when its inputs change and draws it from the glyph atlas. Measuring and
 * drawing go through Cached but keep their results in separate slots, so that neither throws away
 * the other's layout.
 */
#include "engine/text/lettering.h"

#include "engine/core/per_run.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

// In font sizes.
constexpr float BOLDNESS = 0.018f;
constexpr float UNDERLINE_TOP = -0.1f;
constexpr float UNDERLINE_BOTTOM = -0.16f;

void DrawGlyph(DrawList& list, const PlacedGlyph& placed, float outline, const Affine& toWorld, const Paint& paint) {
    // The longer axis decides, so a stretched text stays sharp. Axes of 2 and 1 at 1.5 pixels a
    // unit give 3, and a glyph of size 20 is asked for at 60 pixels.
    const float pixelsPerDesignPixel = std::max(Length(toWorld.x), Length(toWorld.y)) * list.PixelsPerUnit();
    // The atlas wants font sizes: an outline of 2 on size 40 is 0.05, or 0.068 when bold. Boldness
    // counts in both passes, or the letter would grow over its outline.
    const float fattening = outline / placed.size + (placed.style.bold ? BOLDNESS : 0);
    const auto [picture, bounds] =
        PerRun<GlyphAtlas>().Get(placed.glyph, placed.size * pixelsPerDesignPixel, fattening);
    const Affine glyphToWorld = toWorld * Affine::Of(placed.pen, 0, Vec2(placed.size));
    list.DrawStretched(picture, bounds, glyphToWorld, paint);
    // Only in the fill pass. Each glyph draws the stretch under its own advance, and together they
    // make the line.
    if (placed.style.underline && outline == 0) {
        const Rect line{{0, UNDERLINE_BOTTOM}, {placed.glyph.advance, UNDERLINE_TOP}};
        list.DrawStretched(Picture::White(), line, glyphToWorld, paint);
    }
}

}  // namespace

void Lettering::DescribeLettering(Fields& fields) {
    fields("text", text)("font", font)("fontSize", fontSize)("align", align)("lineSpacing", lineSpacing);
    fields("wrap", wrap)("richText", richText)("bestFit", bestFit)("minSize", minSize);
    fields("outline", outline)("outlineColor", outlineColor);
}

// `shrink` replaces `bestFit` before the comparison, so it is part of the key. The returned
// reference holds until the same slot is laid out anew.
const TextLayout& Lettering::Cached(std::optional<Cache>& cache, const Rect& box, bool shrink) const {
    TextStyle style = *this;
    style.bestFit = shrink;
    if (!cache || cache->text != text || cache->style != style || cache->box != box)
        cache = Cache{text, style, box, TextLayout::Make(text, style, box)};
    return cache->layout;
}

Vec2 Lettering::Measure(float width) const {
    // A width of 0 reaches the layout as a box without width, which it takes as no limit.
    return Cached(width > 0 ? _wrapped : _unwrapped, {{}, {width, 0}}, false).size;
}

void Lettering::DrawLettering(DrawList& list, const Rect& box, const Affine& toWorld, const Paint& paint) const {
    if (text.empty() || paint.color.a <= 0 || toWorld.Determinant() == 0) return;
    const TextLayout& layout = LayOut(box);
    const auto inColor = [&](const Color& color) {
        // The alphas multiply, so fading the paint fades outlines and coloured letters too: 0.5 of
        // 0.5 leaves 0.25.
        return Paint{color.WithAlpha(color.a * paint.color.a), paint.blend, paint.material};
    };

    // All outlines go down first, or each would cut into the letter before it.
    if (outline > 0) {
        for (const PlacedGlyph& glyph : layout.glyphs) DrawGlyph(list, glyph, outline, toWorld, inColor(outlineColor));
    }
    for (const PlacedGlyph& glyph : layout.glyphs)
        DrawGlyph(list, glyph, 0, toWorld, glyph.style.color ? inColor(*glyph.style.color) : paint);
}

}  // namespace engine
