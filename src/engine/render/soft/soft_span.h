#pragma once

#include <bit>

#include "engine/render/soft/soft_draw.h"

// The inner loops of drawing: reading a page, tinting and blending, one pixel at a time and eight at a time.
namespace engine::soft {

/// The bits of a float that a texel's channel keeps: the sign, the exponent and the first 10 of the fraction.
constexpr std::uint32_t TEXEL_BITS = 0xffffe000;

/// 0 to 1 (anything else clamped, and what is not a number as 1) to 0 to 255, to the nearest.
inline std::uint8_t ToByte(float value) {
    const float high = value < 1.0f ? value : 1.0f;
    const float clamped = high > 0.0f ? high : 0.0f;
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

/// A channel of a texel, 0 to 1, as the software renderer's reads of a page give it to be tinted and shaded: its
/// 255ths cut (towards zero) to 11 significant bits, which leaves a tinted texel 1 lower than the exact product on
/// about one pixel in fifty.
inline float TexelChannel(std::uint8_t value) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(static_cast<float>(value) / 255.0f) & TEXEL_BITS);
}

/// A texel's four channels, as a shader reads them.
inline glm::vec4 Channels(Pixel texel) {
    return {TexelChannel(texel.r), TexelChannel(texel.g), TexelChannel(texel.b), TexelChannel(texel.a)};
}

/// Premultiplied source over what is there: each channel s + d * (255 - source alpha) / 255 to the nearest, that is
/// (p + (p >> 8)) >> 8 for p = d * (255 - source alpha) + 128; at most 255.
inline Pixel Blend(Pixel source, Pixel under) {
    // Two channels at once, 16 bits apart: no sum reaches the next.
    constexpr std::uint32_t EVEN = 0x00ff00ff;
    const std::uint32_t keep = 255 - source.a;
    const auto s = std::bit_cast<std::uint32_t>(source), d = std::bit_cast<std::uint32_t>(under);
    const auto over = [&](int shift) {
        const std::uint32_t product = (d >> shift & EVEN) * keep + 0x00800080;
        std::uint32_t sum = (s >> shift & EVEN) + ((product + (product >> 8 & EVEN)) >> 8 & EVEN);
        sum |= (sum >> 8 & 0x00010001) * 0xff;  // clamped
        return (sum & EVEN) << shift;
    };
    return std::bit_cast<Pixel>(over(0) | over(8));
}

/// Reads a level with a linear filter and its edges clamped: texel positions to a 256th, and each of the three
/// blends rounded to 8 bits.
Pixel Filter(const Page::Level& level, float u, float v);

/// A run of pixels of one row of a triangle, all of which are drawn.
struct Span {
    const Page::Level* level = nullptr;  // none: every texel is white
    float origin = 0;                    // the x from which the triangle's attributes step
    /// At pixel x: at + dx * (x + 0.5 - origin) + row.
    struct Line {
        float at = 0, dx = 0, row = 0;
    };
    Line u, v;
    /// How far u and v move from one row of pixels to the next, to ask for the texels of the next row early.
    float uUp = 0, vUp = 0;
    std::array<Line, 4> color;  // premultiplied, 0 to 1
    bool isFlat = true;         // one colour all along: each line's `at`
    bool isWhite = false;       // and that is white, so texels are drawn as they are
    bool isBlended = false;
};

/// Whether every pixel of [first, end) reads the same rows of the span's page with the same weights: always where v
/// does not change along the row, and also where it changes too little to move, as in an upright picture whose
/// corners lie a rounding apart (as clipping or placing them can leave them).
bool ReadsOneRowOfThePage(const Span& span, int first, int end);
/// Fills pixels [first, end) of the row, eight at a time where the processor can.
void FillSpan(const Span& span, Pixel* row, int first, int end);
/// The same one pixel at a time; and eight at a time (false when the processor cannot).
void FillSpanPlainly(const Span& span, Pixel* row, int first, int end);
bool FillSpanWidely(const Span& span, Pixel* row, int first, int end);
/// Blends one premultiplied colour over pixels [first, end) of the row, eight at a time where the processor can; and
/// the same eight at a time alone (false when the processor cannot).
void BlendColor(Pixel color, Pixel* row, int first, int end);
bool BlendColorWidely(Pixel color, Pixel* row, int first, int end);
/// Whether spans are filled eight pixels at a time: where the processor can, unless VELVETPAW_SPANS=narrow asks for
/// one at a time, as a processor without AVX2 fills them.
bool DrawsWidely();

}  // namespace engine::soft
