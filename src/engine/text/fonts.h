#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr const char* DEFAULT_FONT = "Dosis-ExtraBold";

/// One shape of one font file.
struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;  // in font sizes
};

/// A glyph's coverage, top row first. `left` and `top` lead from the pen to its top left corner, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The font files, each opened when it is first needed. What a font lacks comes from the Noto fonts.
/// One a run: `PerRun<Fonts>()`.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// The face that a font name stands for. An unknown name logs an error once, and gives the default.
    int FaceNamed(std::string_view name);

    Glyph Find(int face, char32_t character);

    /// `outline` fattens the shape by that many pixels all round.
    GlyphBitmap Rasterize(const Glyph& glyph, int pixelSize, float outline);

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

}  // namespace engine
