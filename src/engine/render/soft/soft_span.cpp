#include "engine/render/soft/soft_span.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

// Both loops must round every sum and product on its own, so that they give the same pixels.
#pragma clang fp contract(off)

namespace engine::soft {
namespace {

/// To the nearest, ties to even; out of range (or not a number), the lowest int, as the processor's own conversion.
int RoundToInt(float value) { return _mm_cvtss_si32(_mm_set_ss(value)); }

/// Where a read falls: the texel below and left of it, and its weights in 256ths.
struct Position {
    int x, y, weightX, weightY;
};

Position PositionOf(const Page::Level& level, float u, float v) {
    const float s = u * static_cast<float>(level.width);
    const float t = v * static_cast<float>(level.height);
    const auto fixed = [](float texels) {
        return static_cast<int>(static_cast<unsigned>(RoundToInt(texels * 256.0f)) - 128u);
    };
    const int si = fixed(s), ti = fixed(t);
    return {si >> 8, ti >> 8, si & 255, ti & 255};
}

Pixel ToPixel(const glm::vec4& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel TintedPixel(Pixel t, const glm::vec4& tint) { return ToPixel(Channels(t) * tint); }

float Along(const Span::Line& line, float fx) { return line.at + line.dx * fx + line.row; }

/// Whether no colour changes along the row, so that every pixel has the colour of the first: at + 0 * fx + row is
/// at + row wherever fx is a number, and not a number in every pixel where it is not.
bool IsOneColorAlongTheRow(const Span& span) {
    return std::ranges::all_of(span.color, [](const Span::Line& line) { return line.dx == 0; });
}

glm::vec4 FlatColor(const Span& span) {
    return {span.color[0].at, span.color[1].at, span.color[2].at, span.color[3].at};
}

bool IsNarrowAsked(const char* asked) { return asked && std::string_view(asked) == "narrow"; }

/// Where the processor has AVX2, but for VELVETPAW_SPANS=narrow, which draws as a processor without it does. Read
/// once, at start.
const bool HAS_WIDE_PATH = __builtin_cpu_supports("avx2") && !IsNarrowAsked(std::getenv("VELVETPAW_SPANS"));

}  // namespace

Pixel Filter(const Page::Level& level, float u, float v) {
    const Position at = PositionOf(level, u, v);
    const int x0 = std::clamp(at.x, 0, level.width - 1), x1 = std::clamp(at.x + 1, 0, level.width - 1);
    const int y0 = std::clamp(at.y, 0, level.height - 1), y1 = std::clamp(at.y + 1, 0, level.height - 1);
    const auto* low = reinterpret_cast<const std::uint32_t*>(level.pixels) + static_cast<std::size_t>(y0) * level.width;
    const auto* high =
        reinterpret_cast<const std::uint32_t*>(level.pixels) + static_cast<std::size_t>(y1) * level.width;
    // Two channels at once, 16 bits apart: no sum reaches the next.
    constexpr std::uint32_t EVEN = 0x00ff00ff;
    const auto lerp = [](std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
        return (a * (256 - weight) + b * weight + 0x00800080) >> 8 & EVEN;
    };
    const auto mix = [&](int shift) {
        const auto pick = [shift](std::uint32_t pixel) { return pixel >> shift & EVEN; };
        const std::uint32_t bottom = lerp(pick(low[x0]), pick(low[x1]), at.weightX);
        const std::uint32_t top = lerp(pick(high[x0]), pick(high[x1]), at.weightX);
        return lerp(bottom, top, at.weightY) << shift;
    };
    return std::bit_cast<Pixel>(mix(0) | mix(8));
}

bool ReadsOneRowOfThePage(const Span& span, int first, int end) {
    if (span.v.dx == 0) return true;  // v is at + row in every pixel, or not a number in every one
    // Where a pixel reads down the page, in 256ths of a texel, as both loops find it. Each step from the pixel's centre
    // to there is rounded on its own and none goes down where what it takes goes up, so a place that is the same at
    // the two ends is the same all along; but for the lowest int, which stands for every place out of range.
    const float height = static_cast<float>(span.level->height);
    const auto placeAt = [&](int x) {
        const float fx = static_cast<float>(x) + 0.5f - span.origin;
        return RoundToInt(Along(span.v, fx) * height * 256.0f);
    };
    const int place = placeAt(first);
    return first < end && place != std::numeric_limits<int>::min() && place == placeAt(end - 1);
}

void FillSpanPlainly(const Span& span, Pixel* row, int first, int end) {
    const glm::vec4 flat = FlatColor(span);
    if (span.level && span.isWhite) {
        for (int x = first; x < end; ++x) {
            const float fx = static_cast<float>(x) + 0.5f - span.origin;
            const Pixel color = Filter(*span.level, Along(span.u, fx), Along(span.v, fx));
            row[x] = span.isBlended ? Blend(color, row[x]) : color;
        }
        return;
    }
    for (int x = first; x < end; ++x) {
        const float fx = static_cast<float>(x) + 0.5f - span.origin;
        const glm::vec4 tint = span.isFlat ? flat
                                           : glm::vec4(Along(span.color[0], fx), Along(span.color[1], fx),
                                                       Along(span.color[2], fx), Along(span.color[3], fx));
        Pixel color;
        if (!span.level) {
            color = ToPixel(tint);
        } else {
            color = Filter(*span.level, Along(span.u, fx), Along(span.v, fx));
            if (!span.isWhite) color = TintedPixel(color, tint);
        }
        row[x] = span.isBlended ? Blend(color, row[x]) : color;
    }
}

namespace {

#define WIDE __attribute__((target("avx2"), always_inline)) inline

/// Eight pixels from `at`, or those of them that `inside` marks (the rest 0). Plain loads and stores where all eight
/// are drawn: the garden took 1% to 3% less processor time than with masks throughout.
WIDE __m256i LoadPixels(const Pixel* at, __m256i inside, bool isWhole) {
    if (isWhole) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), inside);
}

/// Stores eight pixels at `at`, or those of them that `inside` marks.
WIDE void StorePixels(Pixel* at, __m256i inside, bool isWhole, __m256i pixels) {
    if (isWhole) return _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), inside, pixels);
}

/// (a * (256 - weight) + b * weight + 128) / 256 in each 16 bits, given the weights times 128. That is
/// a + ((b - a) * weight + 128) / 256 rounded down, which one rounded high product gives: (d * w * 128 + 2^14) >> 15.
WIDE __m256i Lerp16(__m256i a, __m256i b, __m256i weight128) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), weight128));
}

/// As ToByte does, eight at a time.
WIDE __m256i ToBytes(__m256 color) {
    color = _mm256_max_ps(_mm256_min_ps(color, _mm256_set1_ps(1.0f)), _mm256_setzero_ps());
    return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(color, _mm256_set1_ps(255.0f)), _mm256_set1_ps(0.5f)));
}

/// Eight channels of 32 bits, as TintedPixel does.
WIDE __m256i Tint32(__m256i channels, __m256 tint) {
    // Times the reciprocal rather than divided: the two differ in the last bit for some channels, never in the bits
    // that a texel keeps.
    const __m256 texel = _mm256_and_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(channels), _mm256_set1_ps(1.0f / 255.0f)),
                                       _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(TEXEL_BITS))));
    return ToBytes(_mm256_mul_ps(texel, tint));
}

/// Four pixels, their channels in 16 bits each.
WIDE __m256i Tint16(__m256i channels, __m256 tint) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packs_epi32(Tint32(_mm256_unpacklo_epi16(channels, zero), tint),
                              Tint32(_mm256_unpackhi_epi16(channels, zero), tint));
}

/// Four premultiplied pixels over four, in 16 bits a channel; the sums are clamped when packed.
WIDE __m256i Over16(__m256i source, __m256i under) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xff), 0xff);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(under, keep), _mm256_set1_epi16(128));
    // (p + (p >> 8)) >> 8 is (p * 257) >> 16 for every p below 2^16.
    return _mm256_add_epi16(source, _mm256_mulhi_epu16(product, _mm256_set1_epi16(257)));
}

/// The texels at these places among the sixteen from `from`.
WIDE __m256i Pick(const int* from, __m256i places) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 8));
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(first, places), _mm256_permutevar8x32_epi32(second, places),
                              _mm256_cmpgt_epi32(places, _mm256_set1_epi32(7)));
}

/// Eight pairs of texels, four in each, as the eight first and the eight second.
WIDE void Unpair(__m256i low, __m256i high, __m256i& first, __m256i& second) {
    const __m256 l = _mm256_castsi256_ps(low), h = _mm256_castsi256_ps(high);
    first = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(l, h, _MM_SHUFFLE(2, 0, 2, 0))),
                                     _MM_SHUFFLE(3, 1, 2, 0));
    second = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(l, h, _MM_SHUFFLE(3, 1, 3, 1))),
                                      _MM_SHUFFLE(3, 1, 2, 0));
}

/// The two texels side by side at each of four places.
WIDE __m256i FourPairs(const int* texels, const int* at) {
    // Each of two pairs loaded straight into its half, with no shuffle to join them (4% fewer instructions in turned
    // spans).
    const auto pairs = [texels](int first, int second) {
        const __m128d low = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + first)));
        return _mm_castpd_si128(_mm_loadh_pd(low, reinterpret_cast<const double*>(texels + second)));
    };
    const __m128i low = pairs(at[0], at[1]);
    const __m128i high = pairs(at[2], at[3]);
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

WIDE __m256i Clamped(__m256i value, __m256i last) {
    return _mm256_min_epi32(_mm256_max_epi32(value, _mm256_setzero_si256()), last);
}

/// The centres of eight pixels from x on, less the origin of the span's lines.
WIDE __m256 Centres(int x, __m256 origin) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_sub_ps(
        _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes)), _mm256_set1_ps(0.5f)), origin);
}

/// The rows of the page that eight pixels read, where each row starts, and their weights (times 128) over four
/// channels of 16 bits each, in the order that unpacking gives them.
struct Rows {
    __m256i a, b, weightLow, weightHigh;
};

/// Finds the rows that eight pixels read, from the span's v and the page's size.
struct RowFinder {
    WIDE RowFinder(const Span& span, const Page::Level& level)
        : at(_mm256_set1_ps(span.v.at)),
          dx(_mm256_set1_ps(span.v.dx)),
          row(_mm256_set1_ps(span.v.row)),
          height(_mm256_set1_ps(static_cast<float>(level.height))),
          last(_mm256_set1_epi32(level.height - 1)),
          stride(_mm256_set1_epi32(level.width)) {}

    WIDE Rows At(__m256 fx) const {
        const __m256 v = _mm256_add_ps(_mm256_add_ps(at, _mm256_mul_ps(dx, fx)), row);
        const __m256i ti =
            _mm256_sub_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(_mm256_mul_ps(v, height), _mm256_set1_ps(256.0f))),
                             _mm256_set1_epi32(128));
        const __m256i y0 = _mm256_srai_epi32(ti, 8);
        const __m256i wy = _mm256_slli_epi32(_mm256_and_si256(ti, _mm256_set1_epi32(255)), 7);
        const __m256i wy2 = _mm256_or_si256(wy, _mm256_slli_epi32(wy, 16));
        return {_mm256_mullo_epi32(Clamped(y0, last), stride),
                _mm256_mullo_epi32(Clamped(_mm256_add_epi32(y0, _mm256_set1_epi32(1)), last), stride),
                _mm256_unpacklo_epi32(wy2, wy2), _mm256_unpackhi_epi32(wy2, wy2)};
    }

    __m256 at, dx, row, height;
    __m256i last, stride;
};

}  // namespace

/// Colours alone, which change along the span.
__attribute__((target("avx2"))) void FillColorsWidely(const Span& span, Pixel* row, int first, int end) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), zero = _mm256_setzero_si256();
    const __m256 toCentre = _mm256_set1_ps(0.5f), origin = _mm256_set1_ps(span.origin);
    int x = first;
    for (; x < end; x += 8) {
        // The last pixels of the span, fewer than eight, through a mask.
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(end - x), lanes);
        const __m256 fx = _mm256_sub_ps(
            _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), lanes)), toCentre), origin);
        __m256i pixels = zero;
        for (int c = 0; c < 4; ++c) {
            const Span::Line& line = span.color[c];
            const __m256 value =
                _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(line.at), _mm256_mul_ps(_mm256_set1_ps(line.dx), fx)),
                              _mm256_set1_ps(line.row));
            pixels = _mm256_or_si256(pixels, _mm256_sllv_epi32(ToBytes(value), _mm256_set1_epi32(8 * c)));
        }
        if (span.isBlended) {
            const __m256i under = LoadPixels(row + x, inside, end - x >= 8);
            pixels = _mm256_packus_epi16(Over16(_mm256_unpacklo_epi8(pixels, zero), _mm256_unpacklo_epi8(under, zero)),
                                         Over16(_mm256_unpackhi_epi8(pixels, zero), _mm256_unpackhi_epi8(under, zero)));
        }
        StorePixels(row + x, inside, end - x >= 8, pixels);
    }
}

namespace {

/// A page's texels, tinted unless IS_WHITE, blended if IS_BLENDED, and all from the same row of the page (and the
/// one above) if IS_ALONG_ROW: a loop of its own for each, which keeps what it needs in registers.
template <bool IS_WHITE, bool IS_BLENDED, bool IS_ALONG_ROW>
__attribute__((target("avx2"))) void FillTexelsWidely(const Span& span, Pixel* row, int first, int end) {
    const Page::Level& level = *span.level;
    // Kept apart from the level, which the stores to the row could otherwise change as far as the compiler knows.
    const int pageWidth = level.width;
    const auto* texels = reinterpret_cast<const int*>(level.pixels);
    // Times the width and then 256 is times 256 times the width, to the bit: scaling by a power of two rounds nothing,
    // and what the two might round differently lies far below half a 256th of a texel.
    const __m256 fixedWidth = _mm256_set1_ps(static_cast<float>(pageWidth) * 256.0f);
    const __m256i lastX = _mm256_set1_epi32(pageWidth - 1);
    const __m256i lastPair = _mm256_set1_epi32(pageWidth - 2);
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    const __m256i low8 = _mm256_set1_epi32(255), half = _mm256_set1_epi32(128);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256 origin = _mm256_set1_ps(span.origin);
    const __m256 uAt = _mm256_set1_ps(span.u.at), uDx = _mm256_set1_ps(span.u.dx), uRow = _mm256_set1_ps(span.u.row);
    const glm::vec4 flat = FlatColor(span);
    const __m256 tint = _mm256_setr_ps(flat.r, flat.g, flat.b, flat.a, flat.r, flat.g, flat.b, flat.a);
    // In bytes, from the first of the sixteen texels read: four lines of the cache on, the way that the span goes.
    const std::intptr_t ahead = span.u.dx < 0 ? -256 : 64 * 4 + 64;
    // The row of the page above the upper one, which the next row of pixels reads where a page's rows rise with the
    // screen's at about a texel a pixel: asked for as this row goes along, it is there when that row starts (the house
    // and the garden 5% to 10% less processor time; the row below instead, 5% to 10% more).
    const std::intptr_t nextRow = std::intptr_t{4} * level.width + (span.u.dx < 0 ? -64 : 64);
    // Where the next row of pixels reads, from the texels of this one, in texels: of turned pictures, asked for as
    // this row goes along (the garden 3% to 5% less processor time, the house 2% to 3%).
    const auto texelsUp = [](float step, int size) -> std::intptr_t {
        const float texels = step * static_cast<float>(size);
        // To the nearest by the processor's own conversion, not a call; and 0 for what is not a number.
        return texels > -65536.0f && texels < 65536.0f ? RoundToInt(texels) : 0;
    };
    const std::intptr_t rowUp = texelsUp(span.vUp, level.height) * level.width + texelsUp(span.uUp, level.width);
    // Along a row of the page, the rows and their weights are the same for the whole span (ReadsOneRowOfThePage), so
    // they are found once.
    const RowFinder rowsOf(span, level);
    Rows rows = IS_ALONG_ROW ? rowsOf.At(Centres(first, origin)) : Rows{};
    int x = first;
    for (; x < end; x += 8) {
        // The last pixels of the span, fewer than eight, through a mask.
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(end - x), lanes);
        const __m256 fx = Centres(x, origin);
        if constexpr (!IS_ALONG_ROW) rows = rowsOf.At(fx);
        const __m256i rowA = rows.a, rowB = rows.b;
        const __m256 u = _mm256_add_ps(_mm256_add_ps(uAt, _mm256_mul_ps(uDx, fx)), uRow);
        const __m256i si = _mm256_sub_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(u, fixedWidth)), half);
        const __m256i x0 = _mm256_srai_epi32(si, 8);
        const __m256i xa = Clamped(x0, lastX), xb = Clamped(_mm256_add_epi32(x0, one), lastX);
        __m256i p00, p01, p10, p11;
        // Along a row of the page, the eight pixels' texels mostly lie within sixteen, which two loads fetch faster
        // than gathering them. The positions only grow, or only shrink, along the span.
        const int leftmost = std::min(_mm256_cvtsi256_si32(xa), _mm256_extract_epi32(xa, 7));
        const int rightmost = std::max(_mm256_cvtsi256_si32(xb), _mm256_extract_epi32(xb, 7));
        if (IS_ALONG_ROW && rightmost - leftmost < 16 && pageWidth >= 16) {
            const int start = std::min(leftmost, pageWidth - 16);
            const int* lower = texels + _mm256_cvtsi256_si32(rowA) + start;
            const int* upper = texels + _mm256_cvtsi256_si32(rowB) + start;
            const __m256i a = _mm256_sub_epi32(xa, _mm256_set1_epi32(start));
            const __m256i b = _mm256_sub_epi32(xb, _mm256_set1_epi32(start));
            // Asked for a few steps ahead, the texels are there when they are needed (a prefetch never faults).
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(lower) + ahead), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(upper) + ahead), _MM_HINT_T0);
            _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(upper) + nextRow), _MM_HINT_T0);
            if (rightmost - leftmost < 8) {
                // At about a texel a pixel or fewer, eight of each row hold them all: one load and no blend.
                const int near = std::min(leftmost, pageWidth - 8) - start;
                const __m256i lowerEight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + near));
                const __m256i upperEight = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + near));
                const __m256i a8 = _mm256_sub_epi32(a, _mm256_set1_epi32(near));
                const __m256i b8 = _mm256_sub_epi32(b, _mm256_set1_epi32(near));
                p00 = _mm256_permutevar8x32_epi32(lowerEight, a8);
                p01 = _mm256_permutevar8x32_epi32(lowerEight, b8);
                p10 = _mm256_permutevar8x32_epi32(upperEight, a8);
                p11 = _mm256_permutevar8x32_epi32(upperEight, b8);
            } else {
                p00 = Pick(lower, a);
                p01 = Pick(lower, b);
                p10 = Pick(upper, a);
                p11 = Pick(upper, b);
            }
        } else {
            const __m256i atSides = _mm256_or_si256(_mm256_cmpgt_epi32(zero, x0), _mm256_cmpgt_epi32(x0, lastPair));
            if (_mm256_testz_si256(atSides, atSides)) {
                // Away from the page's sides a pixel's two texels of a row lie side by side: one read for both.
                // One pair at a time: sixteen plain loads cost less than four gathers (on AMD EPYC, a frame of the
                // garden 5% to 18% less processor time).
                alignas(32) int places[16];
                _mm256_store_si256(reinterpret_cast<__m256i*>(places), _mm256_add_epi32(rowA, x0));
                _mm256_store_si256(reinterpret_cast<__m256i*>(places + 8), _mm256_add_epi32(rowB, x0));
                // Of turned pictures, read back from memory, each place in one load, rather than taken out of the
                // register a lane at a time and widened (two instructions each), as the compiler would otherwise
                // choose: 8% fewer instructions in the tour's turned spans. Along a row of the page, where this way
                // is rare, it only moved the loop's registers about.
                if constexpr (!IS_ALONG_ROW) __asm__("" : "+m"(places));
                // The texels of the pixels two steps on lie about as far again along the same line of the page:
                // asked for now, they are there when they are needed (a garden frame 3% to 5% less processor time).
                const std::intptr_t on = std::intptr_t{4} * (3 * places[7] - 2 * places[0]);
                const auto start = reinterpret_cast<std::uintptr_t>(texels);
                _mm_prefetch(reinterpret_cast<const char*>(start + on), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(start + on + 4 * (places[15] - places[7])), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(start + 4 * (places[15] + rowUp)), _MM_HINT_T0);
                Unpair(FourPairs(texels, places), FourPairs(texels, places + 4), p00, p01);
                Unpair(FourPairs(texels, places + 8), FourPairs(texels, places + 12), p10, p11);
            } else {
                p00 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowA, xa), 4);
                p01 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowA, xb), 4);
                p10 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowB, xa), 4);
                p11 = _mm256_i32gather_epi32(texels, _mm256_add_epi32(rowB, xb), 4);
            }
        }
        // Of a blended picture, eight pixels whose texels are all clear leave what is there: each channel read is 0,
        // and 0 + d * 255 / 255 is d. Where they are all opaque, the alpha read is 255 and the blend keeps none of what
        // is there, so the texels read are the pixels. In the tour, a fifth of a blended picture's eights are clear
        // and a third opaque, and of the cats' meshes a third clear and two fifths opaque.
        bool isOpaque = false;
        if constexpr (IS_WHITE && IS_BLENDED) {
            const __m256i any = _mm256_or_si256(_mm256_or_si256(p00, p01), _mm256_or_si256(p10, p11));
            if (_mm256_testz_si256(any, any)) continue;
            const __m256i all = _mm256_and_si256(_mm256_and_si256(p00, p01), _mm256_and_si256(p10, p11));
            isOpaque = _mm256_testc_si256(all, alphas);
        }
        const __m256i wx = _mm256_slli_epi32(_mm256_and_si256(si, low8), 7);
        const __m256i wx2 = _mm256_or_si256(wx, _mm256_slli_epi32(wx, 16));
        const __m256i wxLow = _mm256_unpacklo_epi32(wx2, wx2), wxHigh = _mm256_unpackhi_epi32(wx2, wx2);
        __m256i low =
            Lerp16(Lerp16(_mm256_unpacklo_epi8(p00, zero), _mm256_unpacklo_epi8(p01, zero), wxLow),
                   Lerp16(_mm256_unpacklo_epi8(p10, zero), _mm256_unpacklo_epi8(p11, zero), wxLow), rows.weightLow);
        __m256i high =
            Lerp16(Lerp16(_mm256_unpackhi_epi8(p00, zero), _mm256_unpackhi_epi8(p01, zero), wxHigh),
                   Lerp16(_mm256_unpackhi_epi8(p10, zero), _mm256_unpackhi_epi8(p11, zero), wxHigh), rows.weightHigh);
        if constexpr (!IS_WHITE) {
            low = Tint16(low, tint);
            high = Tint16(high, tint);
        }
        if (IS_BLENDED && !isOpaque) {
            const __m256i under = LoadPixels(row + x, inside, end - x >= 8);
            low = Over16(low, _mm256_unpacklo_epi8(under, zero));
            high = Over16(high, _mm256_unpackhi_epi8(under, zero));
        }
        StorePixels(row + x, inside, end - x >= 8, _mm256_packus_epi16(low, high));
    }
}

template <bool IS_WHITE, bool IS_BLENDED>
void FillTexelsAlong(const Span& span, Pixel* row, int first, int end) {
    // The same rows of the page for every pixel of the span, as upright pictures read.
    const bool isAlongOneRow = ReadsOneRowOfThePage(span, first, end);
    (isAlongOneRow ? FillTexelsWidely<IS_WHITE, IS_BLENDED, true>
                   : FillTexelsWidely<IS_WHITE, IS_BLENDED, false>)(span, row, first, end);
}

}  // namespace

__attribute__((target("avx2"))) bool FillSpanWidely(const Span& span, Pixel* row, int first, int end) {
    if (!HAS_WIDE_PATH) return false;
    if (!span.level && IsOneColorAlongTheRow(span)) {
        // As a sky that fades from top to bottom is: each pixel's colour is `at + 0 * fx + row`, the same in all.
        const float fx = static_cast<float>(first) + 0.5f - span.origin;
        const Pixel color{ToByte(Along(span.color[0], fx)), ToByte(Along(span.color[1], fx)),
                          ToByte(Along(span.color[2], fx)), ToByte(Along(span.color[3], fx))};
        if (!span.isBlended || color.a == 255) {
            std::fill(row + first, row + end, color);
        } else {
            BlendColorWidely(color, row, first, end);
        }
    } else if (!span.level) {
        FillColorsWidely(span, row, first, end);
    } else if (!span.isFlat) {
        FillSpanPlainly(span, row, first, end);
    } else if (span.isWhite) {
        (span.isBlended ? FillTexelsAlong<true, true> : FillTexelsAlong<true, false>)(span, row, first, end);
    } else {
        (span.isBlended ? FillTexelsAlong<false, true> : FillTexelsAlong<false, false>)(span, row, first, end);
    }
    return true;
}

__attribute__((target("avx2"))) bool BlendColorWidely(Pixel color, Pixel* row, int first, int end) {
    if (!HAS_WIDE_PATH) return false;
    const __m256i zero = _mm256_setzero_si256(), lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i source = _mm256_unpacklo_epi8(_mm256_set1_epi32(std::bit_cast<int>(color)), zero);
    for (int x = first; x < end; x += 8) {
        const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(end - x), lanes);
        const __m256i under = LoadPixels(row + x, inside, end - x >= 8);
        const __m256i pixels = _mm256_packus_epi16(Over16(source, _mm256_unpacklo_epi8(under, zero)),
                                                   Over16(source, _mm256_unpackhi_epi8(under, zero)));
        StorePixels(row + x, inside, end - x >= 8, pixels);
    }
    return true;
}

void BlendColor(Pixel color, Pixel* row, int first, int end) {
    if (BlendColorWidely(color, row, first, end)) return;
    for (int x = first; x < end; ++x) row[x] = Blend(color, row[x]);
}

void FillSpan(const Span& span, Pixel* row, int first, int end) {
    if (FillSpanWidely(span, row, first, end)) return;
    FillSpanPlainly(span, row, first, end);
}

bool DrawsWidely() { return HAS_WIDE_PATH; }

}  // namespace engine::soft
