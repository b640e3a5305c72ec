#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

enum Face { Dosis, NotoBold, NotoRegular, Arabic, Thai, Japanese, Chinese, Symbols, FaceCount };

struct FaceFile {
    const char* name;
    int index = 0;  // within a collection
};

constexpr std::array<FaceFile, FaceCount> kFiles{{{"Dosis-ExtraBold.otf"},
                                                  {"NotoSans-Bold.ttf"},
                                                  {"NotoSans-Regular.ttf"},
                                                  {"NotoSansArabic-Bold.ttf"},
                                                  {"NotoSansThai-Bold.ttf"},
                                                  {"NotoSansCJK-Bold.ttc", 0},
                                                  {"NotoSansCJK-Bold.ttc", 2},
                                                  {"NotoSansSymbols2-Regular.ttf"}}};

constexpr std::pair<std::string_view, Face> kNames[] = {{kDefaultFont, Dosis},
                                                        {"tuvaniBold", Dosis},
                                                        {"tuvaniBlack", Dosis},
                                                        {"NotoSans-Bold", NotoBold},
                                                        {"NotoSans-Regular", NotoRegular}};

constexpr float kSubpixels = 64;  // FreeType counts in 64ths of a pixel

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& source) {
    GlyphBitmap copy{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left,
                     source.top};
    for (int y = 0; y < copy.height; ++y) {
        const auto* row = source.bitmap.buffer + y * source.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
    }
    return copy;
}

}  // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("FreeType could not start");
    }
    ~Library() { FT_Done_FreeType(freeType); }

    /// Null when the file is missing.
    FT_Face Open(int face) {
        if (!faces[face]) {
            const auto path = Resources::Folder() / "fonts" / kFiles[face].name;
            FT_Face opened = nullptr;
            if (FT_New_Face(freeType, path.c_str(), kFiles[face].index, &opened) != 0)
                Log::Error("Missing font file {}", path.string());
            faces[face] = opened;
        }
        return *faces[face];
    }

    std::optional<Glyph> Look(int face, char32_t character) {
        const FT_Face opened = Open(face);
        const unsigned index = opened ? FT_Get_Char_Index(opened, character) : 0;
        if (index == 0) return std::nullopt;
        FT_Fixed advance = 0;
        FT_Get_Advance(opened, index, FT_LOAD_NO_SCALE, &advance);
        return Glyph{face, index, static_cast<float>(advance) / opened->units_per_EM};
    }

    Glyph LookWithFallbacks(int first, char32_t character) {
        for (const int face : std::array<int, 6>{first, NotoBold, Arabic, Thai, ideographs, Symbols})
            if (const auto glyph = Look(face, character)) return *glyph;
        return Look(first, U'?').value_or(Glyph{});
    }

    void Fatten(FT_Glyph& shape, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(freeType, &stroker) != 0) return;
        FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_Stroke(&shape, stroker, true);
        FT_Stroker_Done(stroker);
    }

    GlyphBitmap Draw(FT_Face face, float outline) {
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        if (outline > 0) Fatten(shape, outline);
        GlyphBitmap bitmap;
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape));
        FT_Done_Glyph(shape);
        return bitmap;
    }

    FT_Library freeType = nullptr;
    std::array<std::optional<FT_Face>, FaceCount> faces;
    std::array<std::unordered_map<char32_t, Glyph>, FaceCount> found;
    std::set<std::string> unknownNames;
    Face ideographs = Japanese;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

int Fonts::FaceNamed(std::string_view name) {
    for (const auto& [known, face] : kNames)
        if (known == name) return face;
    if (_library->unknownNames.emplace(name).second) Log::Error("Missing font \"{}\"", name);
    return Dosis;
}

void Fonts::PreferChineseForms(bool prefer) {
    _library->ideographs = prefer ? Chinese : Japanese;
    _library->found = {};
}

Glyph Fonts::Find(int face, char32_t character) {
    const auto [entry, isNew] = _library->found[face].try_emplace(character);
    if (isNew) entry->second = _library->LookWithFallbacks(face, character);
    return entry->second;
}

GlyphBitmap Fonts::Rasterize(const Glyph& glyph, int pixelSize, float outline) {
    const FT_Face face = _library->Open(glyph.face);
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    GlyphBitmap bitmap = _library->Draw(face, outline);
    if (outline <= 0) return bitmap;

    // A stroke is a band along the edge; the middle of thick letters has to be filled in.
    const GlyphBitmap body = _library->Draw(face, 0);
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            const int column = x + body.left - bitmap.left;
            const int row = y + bitmap.top - body.top;
            if (column < 0 || row < 0 || column >= bitmap.width || row >= bitmap.height) continue;
            auto& pixel = bitmap.coverage[row * bitmap.width + column];
            pixel = std::max(pixel, body.coverage[y * body.width + x]);
        }
    }
    return bitmap;
}

}  // namespace engine
