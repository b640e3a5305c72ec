/*
 * Times two ways of laying a see-through colour over a whole target: a bare blend from memory to
 * memory, and a draw call through the software renderer. Both clear a target once and give Time a
 * function that it runs again and again, so each draw blends over the result of the one before.
 * The bare blend takes the wide or the plain path as the renderer does, and must first match the
 * renderer's own blend on a short row.
 */
#include "floor.h"

#include <immintrin.h>
#include <sched.h>

#include <functional>

#include "engine/render/render_device.h"
#include "engine/render/soft/soft_draw.h"
#include "engine/render/soft/soft_span.h"
#include "meters.h"

using namespace engine;

namespace {

const Pixel SEE_THROUGH{90, 60, 30, 150};  // premultiplied
const Color UNDER{0.8f, 0.6f, 0.4f, 1};

/// On the first core that the bench may use, whatever their number, so that runs on one core, on two and on the whole
/// machine time it alike: unpinned on the whole machine, the floor once took twice as long, on a busy core.
Timing Time(const std::function<void()>& draw) {
    constexpr int WARM_UP = 5;
    constexpr int DRAWS = 41;
    cpu_set_t cores, first;
    CPU_ZERO(&cores);
    CPU_ZERO(&first);
    sched_getaffinity(0, sizeof cores, &cores);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &cores)) continue;
        CPU_SET(core, &first);
        break;
    }
    // The mask read above is kept whole in `cores`, so that the thread can have all of its cores
    // back after the last draw.
    sched_setaffinity(0, sizeof first, &first);
    std::vector<double> times;
    for (int i = 0; i < WARM_UP + DRAWS; ++i) {
        const double start = meters::ThreadClock();
        draw();
        // The first five draws run untimed, so that cold caches and untouched memory don't count;
        // the other 41 give the quartiles.
        if (i >= WARM_UP) times.push_back(meters::ThreadClock() - start);
    }
    sched_setaffinity(0, sizeof cores, &cores);
    return {meters::Percentile(times, 50), meters::Percentile(times, 25), meters::Percentile(times, 75)};
}

void BlendPlainly(const Pixel* layer, Pixel* row, int count) {
    for (int x = 0; x < count; ++x) row[x] = soft::Blend(layer[x], row[x]);
}

/// Four premultiplied pixels over four, in 16 bits a channel, as the renderer's wide path blends.
__attribute__((target("avx2"))) inline __m256i Over(__m256i source, __m256i under) {
    // Copies the fourth 16-bit value of each pixel, its alpha, over all four of its channels, so
    // that one multiplication serves them all.
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, 0xff), 0xff);
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(under, keep), _mm256_set1_epi16(128));
    // Divides by 255 with rounding, without a division: 200 under an alpha of 150 gives 200 * 105
    // = 21000, with 128 added 21128, then (21128 + 82) >> 8 = 82. The largest sum, 65153 + 254,
    // still fits into 16 unsigned bits.
    return _mm256_add_epi16(source, _mm256_srli_epi16(_mm256_add_epi16(product, _mm256_srli_epi16(product, 8)), 8));
}

/// As BlendPlainly, eight pixels at a time.
__attribute__((target("avx2"))) void BlendWidely(const Pixel* layer, Pixel* row, int count) {
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layer + x));
        auto* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i under = _mm256_loadu_si256(at);
        // Unpacking and packing both work within each 128-bit half, so the pixels come out in
        // their old order without a permutation.
        _mm256_storeu_si256(
            at, _mm256_packus_epi16(Over(_mm256_unpacklo_epi8(source, zero), _mm256_unpacklo_epi8(under, zero)),
                                    Over(_mm256_unpackhi_epi8(source, zero), _mm256_unpackhi_epi8(under, zero))));
    }
    // The last pixels, fewer than eight, go one at a time.
    BlendPlainly(layer + x, row + x, count - x);
}

RenderPass WholePass(int width, int height) {
    RenderPass pass;
    pass.viewport = {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    pass.view = pass.viewport;
    return pass;
}

}  // namespace

Timing MeasureFloor(int width, int height) {
    const auto blend = soft::DrawsWidely() ? BlendWidely : BlendPlainly;
    // A floor that blends otherwise than the renderer would measure something else.
    std::vector<Pixel> layer, wide;
    // 61 pixels make seven wide steps and five plain ones, so the check covers both loops. Alpha
    // runs from 0 to 240, and no colour exceeds it, as premultiplied pixels require.
    for (int i = 0; i < 61; ++i) {
        const auto alpha = static_cast<std::uint8_t>(4 * i);
        layer.push_back({static_cast<std::uint8_t>(alpha / 2), 0, alpha, alpha});
        wide.push_back({static_cast<std::uint8_t>(255 - 4 * i), 200, static_cast<std::uint8_t>(3 * i), 255});
    }
    std::vector<Pixel> plain = wide;
    blend(layer.data(), wide.data(), static_cast<int>(wide.size()));
    BlendPlainly(layer.data(), plain.data(), static_cast<int>(plain.size()));
    if (wide != plain) throw std::logic_error("The floor's blending is not the renderer's.");

    const std::vector<Pixel> over(static_cast<std::size_t>(width) * height, SEE_THROUGH);
    soft::Target target(width, height);
    soft::Clear(target, WholePass(width, height).viewport, UNDER, {0, height});
    return Time([&] { blend(over.data(), target.color.data(), width * height); });
}

Timing MeasurePlainCall(int width, int height) {
    RenderPass pass = WholePass(width, height);
    Batch layer;
    layer.clip = pass.view;
    for (const Vec2& corner : {pass.view.min, Vec2(pass.view.max.x, 0), pass.view.max, Vec2(0, pass.view.max.y)}) {
        pass.vertices.push_back({.position = corner, .color = SEE_THROUGH, .depth = 1});
    }
    // Two triangles that share the diagonal from the first corner to the third.
    layer.indices = {0, 1, 2, 2, 3, 0};
    pass.batches.push_back(layer);
    soft::Target target(width, height);
    soft::Clear(target, pass.viewport, UNDER, {0, height});
    // The call points into `pass`, so its batches must not grow or move until the timing is over.
    const soft::Call call{.pass = &pass, .batch = &pass.batches[0], .isPlain = true};
    return Time([&] { soft::Draw(target, call, {0, height}); });
}
