#pragma once

#include <map>

#include "engine/render/picture.h"
#include "engine/text/fonts.h"

namespace engine {

/// The glyphs drawn so far, as white pictures packed on shared textures. One a run: `PerRun<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Entry {
        Picture picture;  // empty for a blank
        Rect bounds;      // from the pen, in font sizes
    };

    /// A picture that is sharp when the font size covers `screenSize` pixels. `outline` is in font sizes.
    Entry Get(const Glyph& glyph, float screenSize, float outline);

private:
    Entry Add(const GlyphBitmap& bitmap, int pixelSize);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::array<int, 4>, Entry> _entries;
    TexturePtr _page;
    int _pageCount = 0;
    glm::ivec2 _cursor{};
    int _rowHeight = 0;
};

}  // namespace engine
