#include "engine/text/glyph_atlas.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

// Not a power of two, like the baked pages: without a graphics card each mix of kinds of page that a draw reads costs a
// program of its own.
constexpr int PAGE_SIZE = 1022;
constexpr int MAX_PAGES = 6;
constexpr int MARGIN = 1;         // clear pixels round a glyph, so that its edge fades when filtered
constexpr int OUTLINE_STEPS = 4;  // to a pixel
constexpr float WIDEST_OUTLINE = 0.5f;

/// Few enough that a text growing in a tween reuses them, close enough that shrinking one keeps it crisp.
constexpr std::array PIXEL_SIZES{16, 20, 24, 30, 36, 44, 54, 66, 80, 100, 128, 160, 200, 256};

int PixelSizeFor(float screenSize) {
    const auto size = std::ranges::lower_bound(PIXEL_SIZES, std::lround(screenSize));
    return size == PIXEL_SIZES.end() ? PIXEL_SIZES.back() : *size;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Get(const Glyph& glyph, float screenSize, float outline) {
    const int pixelSize = PixelSizeFor(screenSize);
    const int steps = std::lround(std::min(outline, WIDEST_OUTLINE) * pixelSize * OUTLINE_STEPS);
    const std::array key{glyph.face, static_cast<int>(glyph.index), pixelSize, steps};
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

    const Entry entry =
        Add(PerRun<Fonts>().Rasterize(glyph, pixelSize, static_cast<float>(steps) / OUTLINE_STEPS), pixelSize);
    return _entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap, int pixelSize) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * MARGIN;
    if (bitmap.coverage.empty() || size.x > PAGE_SIZE || size.y > PAGE_SIZE) return {};

    const glm::ivec2 corner = Reserve(size);
    const std::span<Pixel> pixels = _page->EditPixels();
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = corner.y + MARGIN + bitmap.height - 1 - y;
        for (int x = 0; x < bitmap.width; ++x)
            pixels[row * PAGE_SIZE + corner.x + MARGIN + x].a = bitmap.coverage[y * bitmap.width + x];
    }
    _page->Apply();

    const Rect uv{Vec2(corner) / _page->Size(), Vec2(corner + size) / _page->Size()};
    const Vec2 bottomLeft(bitmap.left - MARGIN, bitmap.top - bitmap.height - MARGIN);
    return {Picture(PictureData{.texture = _page, .size = Vec2(size), .uv = uv}),
            {bottomLeft / Vec2(pixelSize), (bottomLeft + Vec2(size)) / Vec2(pixelSize)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > PAGE_SIZE) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (!_page || _cursor.y + size.y > PAGE_SIZE) {
        // Old pages are dropped, never overwritten: the frame being drawn may still use them.
        if (++_pageCount % MAX_PAGES == 0) _entries.clear();
        _page = Texture::Create(PAGE_SIZE, PAGE_SIZE, {255, 255, 255, 0});
        _cursor = {};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + glm::ivec2(size.x, 0));
}

}  // namespace engine
