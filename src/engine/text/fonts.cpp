/*
 * Finds the glyph for a character among several font files and renders it with FreeType into rows
 * of coverage bytes. FaceNamed turns a font name into a face index, Find looks there and then in
 * the fallback faces, and Rasterize draws the result. A Glyph carries the face it was found in,
 * which need not be the face that was asked for. The opened faces and the glyphs found are shared
 * state, kept until the Fonts object goes.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// The values index FILES, `faces` and `found`, so their order must match the rows of FILES.
enum Face { Dosis, NotoBold, NotoRegular, Arabic, Thai, Japanese, Chinese, Symbols, FaceCount };

struct FaceFile {
    const char* name;
    int index = 0;  // within a collection
};

constexpr std::array<FaceFile, FaceCount> FILES{{{"Dosis-ExtraBold.otf"},
                                                 {"NotoSans-Bold.ttf"},
                                                 {"NotoSans-Regular.ttf"},
                                                 {"NotoSansArabic-Bold.ttf"},
                                                 {"NotoSansThai-Bold.ttf"},
                                                 {"NotoSansCJK-Bold.ttc", 0},
                                                 {"NotoSansCJK-Bold.ttc", 2},
                                                 {"NotoSansSymbols2-Regular.ttf"}}};

constexpr std::pair<std::string_view, Face> NAMES[] = {{DEFAULT_FONT, Dosis},
                                                       {"tuvaniBold", Dosis},
                                                       {"tuvaniBlack", Dosis},
                                                       {"NotoSans-Bold", NotoBold},
                                                       {"NotoSans-Regular", NotoRegular}};

// The slot is overwritten by the next glyph loaded from the face, so the pixels must be copied
// out. Going row by row drops the padding that `pitch` may include, and lets `y * width + x`
// address the copy.
GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& source) {
    GlyphBitmap copy{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.bitmap_left,
                     source.bitmap_top};
    for (int y = 0; y < copy.height; ++y) {
        const auto* row = source.bitmap.buffer + y * source.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

// Beyond the border counts as clear, so a pixel on the border is never surrounded.
int CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    return x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height ? 0 : bitmap.coverage[y * bitmap.width + x];
}

bool IsSurrounded(const GlyphBitmap& bitmap, int x, int y) {
    return std::min({CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y), CoverageAt(bitmap, x, y - 1),
                     CoverageAt(bitmap, x, y + 1)}) == 255;
}

/// Stamps a disc on each pixel of the edge. Stroking the contours instead would leave specks in small counters.
GlyphBitmap Fatten(const GlyphBitmap& body, float radius) {
    // Rounded up so that each disc stays inside the larger bitmap. A radius of 1.25 gives a reach
    // of 2: a 10 by 12 body becomes 14 by 16, and its corner moves 2 left and 2 up.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap fat{body.width + 2 * reach, body.height + 2 * reach, body.left - reach, body.top + reach};
    fat.coverage.resize(fat.width * fat.height);
    const auto stamp = [&](int x, int y, int coverage, int extent) {
        for (int dy = -extent; dy <= extent; ++dy) {
            for (int dx = -extent; dx <= extent; ++dx) {
                // Fades over the last pixel: with radius 1.25 and full coverage, a pixel 2 away
                // gets 1.25 + 1 - 2 = 0.25, stored as 63.
                const float cover = Clamp01(radius + coverage / 255.0f - Length(Vec2(dx, dy)));
                auto& pixel = fat.coverage[(y + reach + dy) * fat.width + x + reach + dx];
                // The strongest disc wins. Adding them up would harden the soft edge where discs
                // overlap.
                pixel = std::max(pixel, static_cast<std::uint8_t>(cover * 255));
            }
        }
    };
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            // Clear pixels stamp nothing, and surrounded ones only themselves, which saves most of
            // the work inside a thick stroke.
            if (const int coverage = CoverageAt(body, x, y))
                stamp(x, y, coverage, IsSurrounded(body, x, y) ? 0 : reach);
        }
    }
    return fat;
}

}  // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("FreeType could not start");
    }
    // This also frees the faces opened from the library, so they are not closed one by one.
    ~Library() { FT_Done_FreeType(freeType); }

    /// Null when the file is missing.
    FT_Face Open(int face) {
        // An empty optional means not tried yet, a null face means tried and failed. Storing the
        // null keeps a missing file from being opened and logged for each character.
        if (!faces[face]) {
            const auto path = Resources::Folder() / "fonts" / FILES[face].name;
            FT_Face opened = nullptr;
            if (FT_New_Face(freeType, path.c_str(), FILES[face].index, &opened) != 0)
                Log::Error("Missing font file {}", path.string());
            faces[face] = opened;
        }
        return *faces[face];
    }

    std::optional<Glyph> Look(int face, char32_t character) {
        const FT_Face opened = Open(face);
        // FreeType gives index 0 for a character that the font lacks, so a missing file and a
        // missing character end alike.
        const unsigned index = opened ? FT_Get_Char_Index(opened, character) : 0;
        if (index == 0) return std::nullopt;
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 600 in a font of 1000 units per em becomes 0.6 font
        // sizes, valid at any pixel size.
        FT_Get_Advance(opened, index, FT_LOAD_NO_SCALE, &advance);
        return Glyph{face, index, static_cast<float>(advance) / opened->units_per_EM};
    }

    // The requested face goes first, then the others in this order. If none has the character, the
    // requested face's question mark stands in, and failing that an empty glyph without width.
    Glyph LookWithFallbacks(int first, char32_t character) {
        for (const int face : std::array<int, 6>{first, NotoBold, Arabic, Thai, ideographs, Symbols})
            if (const auto glyph = Look(face, character)) return *glyph;
        return Look(first, U'?').value_or(Glyph{});
    }

    FT_Library freeType = nullptr;
    std::array<std::optional<FT_Face>, FaceCount> faces;
    std::array<std::unordered_map<char32_t, Glyph>, FaceCount> found;
    std::set<std::string> unknownNames;
    // Chinese and Japanese draw some shared characters differently.
    Face ideographs = Application::Language().starts_with("zh") ? Chinese : Japanese;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

int Fonts::FaceNamed(std::string_view name) {
    for (const auto& [known, face] : NAMES)
        if (known == name) return face;
    if (_library->unknownNames.emplace(name).second) Log::Error("Missing font \"{}\"", name);
    return Dosis;
}

Glyph Fonts::Find(int face, char32_t character) {
    // Kept under the face asked for, even when another supplied the glyph, so the fallbacks are
    // searched once for each pair.
    const auto [entry, isNew] = _library->found[face].try_emplace(character);
    if (isNew) entry->second = _library->LookWithFallbacks(face, character);
    return entry->second;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelSize, float outline) {
    const FT_Face face = _library->Open(glyph.face);
    // All sizes share one face, so the size must be set before every load. A failure gives an
    // empty bitmap, which the atlas turns into a blank entry.
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
    const GlyphBitmap body = CopyBitmap(*face->glyph);
    // A space has no coverage and stays empty; fattening it would produce a bitmap of clear pixels
    // that takes up room in the atlas.
    return outline > 0 && !body.coverage.empty() ? Fatten(body, outline) : body;
}

}  // namespace engine
