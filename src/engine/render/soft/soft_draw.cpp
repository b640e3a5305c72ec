#include "engine/render/soft/soft_draw.h"

#include <algorithm>
#include <bit>
#include <cmath>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "engine/render/bounds.h"
#include "engine/render/soft/soft_span.h"

// Every sum and product is rounded on its own, as the software renderer rounds them, and as the wide path does.
#pragma clang fp contract(off)

namespace engine::soft {
namespace {

/// Pixels from (x0, y0) up to but not including (x1, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
};

/// As the device rounds its viewport and scissor.
Box RoundedBox(const Rect& rect) {
    const glm::ivec2 low(glm::round(rect.min));
    const glm::ivec2 high(glm::round(rect.max));
    return {low.x, low.y, high.x, high.y};
}

Box Intersection(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box RowsOf(const Target& target, Band band) {
    return {0, std::max(band.first, 0), target.width, std::min(band.end, target.height)};
}

/// Vertices are snapped to a 256th of a pixel.
constexpr int SUBPIXEL_BITS = 8;
constexpr std::int64_t ONE = 1 << SUBPIXEL_BITS;
constexpr std::int64_t HALF = ONE / 2;

/// A window coordinate in sub-pixel steps, to the nearest: halfway between two, the even one.
std::int64_t Snapped(float coordinate) {
    return static_cast<std::int64_t>(std::nearbyint(coordinate * static_cast<float>(ONE)));
}

/// World to window coordinates, in the order of operations of the vertex shader and the viewport.
struct Transform {
    Transform(const RenderPass& pass, const Box& viewport)
        : viewMin(pass.view.min),
          viewSize(pass.view.Size()),
          scale(static_cast<float>(viewport.x1 - viewport.x0) * 0.5f,
                static_cast<float>(viewport.y1 - viewport.y0) * 0.5f),
          offset(static_cast<float>(viewport.x0) + scale.x, static_cast<float>(viewport.y0) + scale.y) {}

    Vec2 Screen(Vec2 world) const { return (world - viewMin) / viewSize; }
    Vec2 Window(Vec2 device) const { return device * scale + offset; }

    Vec2 viewMin, viewSize, scale, offset;
};

/// An attribute across a triangle: its value at the first corner and its steps a pixel.
struct Plane {
    float at = 0, dx = 0, dy = 0;

    /// fx and fy: from the first corner to the pixel's centre.
    float At(float fx, float fy) const { return at + dx * fx + dy * fy; }
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

/// Narrows [low, high) to the i for which step * i + k is at least `bias`.
void KeepAtLeast(std::int64_t step, std::int64_t k, std::int64_t bias, std::int64_t& low, std::int64_t& high) {
    if (step > 0) {
        low = std::max(low, CeilDiv(bias - k, step));
    } else if (step < 0) {
        high = std::min(high, FloorDiv(k - bias, -step) + 1);
    } else if (k < bias) {
        high = low;
    }
}

/// The level that a read picks: the nearest, none finer than the first, and halfway between two, the even one.
int LevelAt(const Page& page, float lambda) {
    if (!(lambda > 0) || page.levels.size() == 1) return 0;
    const int level = static_cast<int>(std::nearbyint(lambda));
    return std::clamp(level, 0, static_cast<int>(page.levels.size()) - 1);
}

/// Within this of the edge between two levels, a read's level is taken block by block (see BlockLevel). Near an
/// edge, each level is at least 2 texels a pixel, so the coordinates of neighbouring pixels differ by at least
/// 2 / width; the float rounding of a coordinate below 1 is at most 2^-24, and a few of those in each difference move
/// lambda by well under a thousandth for pages up to 8192 texels wide, against a margin of 1/64.
constexpr float BLOCK_LEVEL_MARGIN = 1.0f / 64;

/// Whether lambda lies within the margin of the edge between two levels that the page has.
bool IsNearALevelsEdge(const Page& page, float lambda) {
    const float edge = std::floor(lambda) + 0.5f;
    return edge > 0 && edge < static_cast<float>(page.levels.size()) - 1 &&
           std::abs(lambda - edge) < BLOCK_LEVEL_MARGIN;
}

/// Bit i is set where pixel i of the `count` (at most 64) passes the depth test: its depth at most `depth`.
std::uint64_t DepthPasses(const std::uint16_t* depths, int count, std::uint16_t depth) {
    std::uint64_t passes = 0;
    int i = 0;
#ifdef __SSE2__
    // Eight at a time, compared as signed numbers once their top bits are flipped.
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i limit = _mm_xor_si128(_mm_set1_epi16(static_cast<short>(depth)), flip);
    for (; i + 8 <= count; i += 8) {
        const __m128i at = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(depths + i)), flip);
        const __m128i fails = _mm_cmpgt_epi16(at, limit);
        const auto failing = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_packs_epi16(fails, fails)) & 0xff);
        passes |= (~failing & 0xff) << i;
    }
#endif
    for (; i < count; ++i) passes |= static_cast<std::uint64_t>(depths[i] <= depth) << i;
    return passes;
}

/// Calls `draw(first, end)` for each run of pixels of [first, end) of row y that pass the depth test.
template <class Draw>
void ForEachRunInFront(const Target& target, int y, int first, int end, std::uint16_t depth, const Draw& draw) {
    const std::uint16_t* depths = target.depth.data() + static_cast<std::size_t>(y) * target.width;
    const std::uint16_t* fronts = target.fronts.data() + static_cast<std::size_t>(y) * target.runsARow;
    constexpr int RUN = Target::DEPTH_RUN;
    static_assert(RUN == 64);  // a run's pixels are the bits of a 64-bit mask
    bool isInFront = true;
    for (int run = first / RUN; run <= (end - 1) / RUN; ++run) isInFront &= fronts[run] <= depth;
    if (isInFront) {
        draw(first, end);
        return;
    }
    int open = -1;  // where the run being found began
    for (int chunk = first; chunk < end;) {
        // Up to the end of one of the target's runs, all of which pass where it lies in front of them.
        const int count = std::min(end, (chunk / RUN + 1) * RUN) - chunk;
        const std::uint64_t all = count == RUN ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        const std::uint64_t passes = fronts[chunk / RUN] <= depth ? all : DepthPasses(depths + chunk, count, depth);
        const std::uint64_t fails = ~passes & all;
        for (int i = 0; i < count;) {
            if (open < 0) {
                const std::uint64_t ahead = passes >> i;
                if (ahead == 0) break;
                i += std::countr_zero(ahead);
                open = chunk + i;
            }
            const std::uint64_t ahead = fails >> i;
            if (ahead == 0) break;
            i += std::countr_zero(ahead);
            draw(open, chunk + i);
            open = -1;
        }
        chunk += count;
    }
    if (open >= 0) draw(open, end);
}

/// Gives pixels [first, end) of row y the depth.
void WriteDepth(Target& target, int y, int first, int end, std::uint16_t depth) {
    const std::size_t row = static_cast<std::size_t>(y) * target.width;
    std::fill(target.depth.begin() + static_cast<std::ptrdiff_t>(row + first),
              target.depth.begin() + static_cast<std::ptrdiff_t>(row + end), depth);
    std::uint16_t* fronts = target.fronts.data() + static_cast<std::size_t>(y) * target.runsARow;
    for (int run = first / Target::DEPTH_RUN; run <= (end - 1) / Target::DEPTH_RUN; ++run) {
        fronts[run] = std::max(fronts[run], depth);
    }
}

bool PassesStencil(const StencilState& state, std::uint8_t stencil) {
    if (state.writeBits != 0 || state.testBits == 0) return true;
    return (stencil & state.testBits) == (state.value & state.testBits);
}

/// One triangle, ready to be filled row by row.
struct Triangle {
    std::int64_t ea[3], eb[3], ec[3], bias[3];  // edges, positive inside: ea * x + eb * y + ec >= bias
    bool isBox = false;                         // an upright rectangle: every row covers all its columns
    int rowFirst = 0, rowEnd = 0, columnFirst = 0, columnEnd = 0;
    Vec2 origin;  // the first corner, from which the planes step
    Plane u, v, r, g, b, a, worldX, worldY, screenX, screenY;
    bool isFlat = false;  // one colour over all of it
    const Page* page = nullptr;
    std::uint16_t depth = 0;
    int level = 0;
    /// So near the edge between two levels that each block of 2 by 2 pixels takes its own, from `blockU` and `blockV`:
    /// the texture coordinate from the pixel at the target's lower left corner, as the software renderer sets it up.
    bool isByBlock = false;
    Plane blockU, blockV;

    /// Narrows [low, high) to the pixels of row y that lie inside edge e.
    void KeepInside(int e, int y, std::int64_t& low, std::int64_t& high) const {
        // Across the row the edge is ea * ONE * x + k.
        KeepAtLeast(ea[e] * ONE, ea[e] * HALF + eb[e] * (y * ONE + HALF) + ec[e], bias[e], low, high);
    }
};

/// The pixels of a triangle's rows, found for a few rows at a time: those of its columns whose centres lie inside its
/// sloping edges (the upright ones are already in its columns, the level ones in its rows).
class TriangleRows {
public:
    /// As many as are found at once.
    static constexpr int MOST = 64;

    /// From row y on.
    TriangleRows(const Triangle& triangle, int y) : _first(triangle.columnFirst), _end(triangle.columnEnd) {
        if (triangle.isBox) return;
        for (int e = 0; e < 3; ++e) {
            const std::int64_t ea = triangle.ea[e], eb = triangle.eb[e];
            if (ea == 0 || eb == 0) continue;
            // Across row y the edge is ea * ONE * x + k, and inside where that is at least the bias: from column
            // -floor((k - bias) / (ea * ONE)) on where ea is positive, up to column floor((k - bias) / -(ea * ONE))
            // where it is negative.
            const std::int64_t n = ea * HALF + eb * (y * ONE + HALF) + triangle.ec[e] - triangle.bias[e];
            _edges[_count++] = Edge(n, eb * ONE, ea * ONE);
        }
    }

    /// The next `count` rows (at most MOST), from `first` up to `end` each: empty (first >= end) where a row has none.
    void Next(int count, std::int64_t (&first)[MOST], std::int64_t (&end)[MOST]) {
        std::fill(first, first + count, _first);
        std::fill(end, end + count, _end);
        for (int i = 0; i < _count; ++i) {
            if (_edges[i].isLow) {
                _edges[i].Step(count, [&](int row, std::int64_t q) { first[row] = std::max(first[row], -q); });
            } else {
                _edges[i].Step(count, [&](int row, std::int64_t q) { end[row] = std::min(end[row], q + 1); });
            }
        }
    }

private:
    /// Where an edge crosses the rows, one after the next: floor(n / divisor), where n grows by `step` from a row to
    /// the next. Kept as a quotient and a remainder from 0 to divisor - 1, so that a row costs additions instead of a
    /// division, and gives the very same column.
    struct Edge {
        std::int64_t quotient = 0, remainder = 0, divisor = 1, stepQuotient = 0, stepRemainder = 0;
        bool isLow = false;  // it bounds the rows on the left

        Edge() = default;
        Edge(std::int64_t n, std::int64_t step, std::int64_t across)
            : quotient(FloorDiv(n, across > 0 ? across : -across)),
              remainder(n - quotient * (across > 0 ? across : -across)),
              divisor(across > 0 ? across : -across),
              stepQuotient(FloorDiv(step, divisor)),
              stepRemainder(step - stepQuotient * divisor),
              isLow(across > 0) {}

        /// Calls `keep(row, quotient)` for rows 0 to count - 1, and moves on past them.
        template <class Keep>
        void Step(int count, Keep keep) {
            std::int64_t q = quotient, r = remainder;
            for (int row = 0; row < count; ++row) {
                keep(row, q);
                q += stepQuotient;
                r += stepRemainder;
                const bool carries = r >= divisor;
                r -= carries ? divisor : 0;
                q += carries ? 1 : 0;
            }
            quotient = q;
            remainder = r;
        }
    };

    std::int64_t _first, _end;
    Edge _edges[3];
    int _count = 0;
};

/// A corner of what is drawn, before or after clipping: its position from -1 to 1 across the viewport, and what is
/// interpolated.
struct Corner {
    Vec2 device, screen, uv, world;
    glm::vec4 color;
    bool isCut = false;  // made where an edge crosses a side of the viewport

    Corner Towards(const Corner& other, float t) const {
        Corner crossing{device + (other.device - device) * t, screen + (other.screen - screen) * t,
                        uv + (other.uv - uv) * t, world + (other.world - world) * t, color + (other.color - color) * t};
        crossing.isCut = true;
        return crossing;
    }
};

/// What of a triangle lies within the viewport, as a polygon of at most seven corners. It is cut by the right side
/// first, then the left, the top and the bottom, and each side keeps the corners in the order of the edges: an
/// edge's first corner if it lies inside, then where the edge crosses the side, found from whichever of its two
/// corners lies nearer the side (the second, when they are as near).
int Clipped(const Corner (&triangle)[3], Corner (&fan)[9]) {
    Corner polygon[2][9];
    int count = 3;
    std::copy(triangle, triangle + 3, polygon[0]);
    int from = 0;
    for (const int side : {1, 0, 3, 2}) {
        // How far inside the side a corner is.
        const auto inside = [side](const Corner& c) {
            const float coordinate = side < 2 ? c.device.x : c.device.y;
            return side % 2 == 0 ? coordinate + 1.0f : 1.0f - coordinate;
        };
        const Corner* in = polygon[from];
        Corner* out = polygon[1 - from];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const Corner& first = in[i];
            const Corner& second = in[(i + 1) % count];
            const float d1 = inside(first), d2 = inside(second);
            if (d1 >= 0) out[kept++] = first;
            if ((d1 >= 0) != (d2 >= 0)) {
                out[kept++] = std::abs(d1) < std::abs(d2) ? first.Towards(second, d1 / (d1 - d2))
                                                          : second.Towards(first, d2 / (d2 - d1));
            }
        }
        count = kept;
        from = 1 - from;
        if (count < 3) return 0;
    }
    std::copy(polygon[from], polygon[from] + count, fan);
    return count;
}

bool IsWithinViewport(const Corner& corner) {
    return std::abs(corner.device.x) <= 1.0f && std::abs(corner.device.y) <= 1.0f;
}

/// False when it covers nothing.
bool SetUp(const Call& call, const Transform& transform, const Box& box, const Corner* const (&corners)[3],
           const Page* page, Triangle& triangle) {
    Vec2 windows[3];
    std::int64_t xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
        windows[i] = transform.Window(corners[i]->device);
        xs[i] = Snapped(windows[i].x);
        ys[i] = Snapped(windows[i].y);
    }
    const std::int64_t area = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0]);
    if (area == 0) return false;
    int order[3] = {0, 1, 2};
    if (area < 0) std::swap(order[1], order[2]);
    // Pixels whose centres lie on an edge belong to the triangle to its right, or above it.
    for (int e = 0; e < 3; ++e) {
        const int from = order[e], to = order[(e + 1) % 3];
        triangle.ea[e] = ys[from] - ys[to];
        triangle.eb[e] = xs[to] - xs[from];
        triangle.ec[e] = -triangle.ea[e] * xs[from] - triangle.eb[e] * ys[from];
        const bool isInclusive = triangle.ea[e] > 0 || (triangle.ea[e] == 0 && triangle.eb[e] > 0);
        triangle.bias[e] = isInclusive ? 0 : 1;
    }
    // An upright edge bounds every row alike, so it narrows the columns once; a level one bounds every column
    // alike, so it narrows the rows.
    std::int64_t columnLow = box.x0, columnHigh = box.x1, rowLow = box.y0, rowHigh = box.y1;
    for (int e = 0; e < 3; ++e) {
        if (triangle.eb[e] == 0) triangle.KeepInside(e, 0, columnLow, columnHigh);  // alike in every row
        if (triangle.ea[e] == 0) {
            KeepAtLeast(triangle.eb[e] * ONE, triangle.eb[e] * HALF + triangle.ec[e], triangle.bias[e], rowLow,
                        rowHigh);
        }
    }
    const auto [minX, maxX] = std::minmax({xs[0], xs[1], xs[2]});
    const auto [minY, maxY] = std::minmax({ys[0], ys[1], ys[2]});
    triangle.rowFirst = static_cast<int>(std::max<std::int64_t>(rowLow, FloorDiv(minY, ONE)));
    triangle.rowEnd = static_cast<int>(std::min<std::int64_t>(rowHigh, FloorDiv(maxY, ONE) + 1));
    triangle.columnFirst = static_cast<int>(std::max<std::int64_t>(columnLow, FloorDiv(minX, ONE)));
    triangle.columnEnd = static_cast<int>(std::min<std::int64_t>(columnHigh, FloorDiv(maxX, ONE) + 1));
    if (triangle.rowFirst >= triangle.rowEnd || triangle.columnFirst >= triangle.columnEnd) return false;

    // Attributes are interpolated from the positions before snapping.
    const Vec2* p = windows;
    triangle.origin = p[0];
    const float dx1 = p[1].x - p[0].x, dy1 = p[1].y - p[0].y;
    const float dx2 = p[2].x - p[0].x, dy2 = p[2].y - p[0].y;
    const float det = dx1 * dy2 - dx2 * dy1;
    const auto across = [&](auto attribute) {
        const float a0 = attribute(*corners[0]);
        const float da1 = attribute(*corners[1]) - a0, da2 = attribute(*corners[2]) - a0;
        return Plane{a0, (da1 * dy2 - da2 * dy1) / det, (da2 * dx1 - da1 * dx2) / det};
    };
    triangle.r = across([](const Corner& c) { return c.color.r; });
    triangle.g = across([](const Corner& c) { return c.color.g; });
    triangle.b = across([](const Corner& c) { return c.color.b; });
    triangle.a = across([](const Corner& c) { return c.color.a; });
    triangle.isFlat = corners[0]->color == corners[1]->color && corners[1]->color == corners[2]->color;
    if (call.shading) {
        triangle.worldX = across([](const Corner& c) { return c.world.x; });
        triangle.worldY = across([](const Corner& c) { return c.world.y; });
        triangle.screenX = across([](const Corner& c) { return c.screen.x; });
        triangle.screenY = across([](const Corner& c) { return c.screen.y; });
    }
    triangle.page = page;
    triangle.isByBlock = false;
    if (!page) return true;
    // The software renderer's own planes of the texture coordinate. They are taken from the second corner, then the
    // third and the first: the corners through the viewport (with a fused multiply-add, but for the corners made by
    // clipping, whose product and sum are rounded each on its own), the steps through the reciprocal of the area,
    // each edge's share of it first, and the value at pixel (0, 0) the second corner's less the steps to the centre
    // of that pixel. In what clipping leaves, its steps are also those of the pixels' own coordinates: a sliver's
    // steps from the unsnapped corners would be far off.
    const Corner* const turned[3] = {corners[1], corners[2], corners[0]};
    Vec2 q[3];
    for (int i = 0; i < 3; ++i) {
        q[i] = turned[i]->isCut ? transform.Window(turned[i]->device)
                                : Vec2{std::fma(turned[i]->device.x, transform.scale.x, transform.offset.x),
                                       std::fma(turned[i]->device.y, transform.scale.y, transform.offset.y)};
    }
    const float qx1 = q[1].x - q[0].x, qy1 = q[1].y - q[0].y, qx2 = q[2].x - q[0].x, qy2 = q[2].y - q[0].y;
    const float inverse = 1.0f / (qx1 * qy2 - qx2 * qy1);
    const float ex1 = qy2 * inverse, ex2 = qy1 * inverse, ey1 = qx1 * inverse, ey2 = qx2 * inverse;
    const float fromX = q[0].x - 0.5f, fromY = q[0].y - 0.5f;
    const auto block = [&](float a0, float a1, float a2) {
        const float da1 = a1 - a0, da2 = a2 - a0;
        const float dx = da1 * ex1 - da2 * ex2, dy = da2 * ey1 - da1 * ey2;
        return Plane{a0 - (dx * fromX + dy * fromY), dx, dy};
    };
    triangle.blockU = block(turned[0]->uv.x, turned[1]->uv.x, turned[2]->uv.x);
    triangle.blockV = block(turned[0]->uv.y, turned[1]->uv.y, turned[2]->uv.y);
    if (corners[0]->isCut || corners[1]->isCut || corners[2]->isCut) {
        triangle.u = {corners[0]->uv.x, triangle.blockU.dx, triangle.blockU.dy};
        triangle.v = {corners[0]->uv.y, triangle.blockV.dx, triangle.blockV.dy};
    } else {
        triangle.u = across([](const Corner& c) { return c.uv.x; });
        triangle.v = across([](const Corner& c) { return c.uv.y; });
    }
    const Page::Level& full = page->levels[0];
    const float w = static_cast<float>(full.width), h = static_cast<float>(full.height);
    const float ux = triangle.u.dx * w, vx = triangle.v.dx * h, uy = triangle.u.dy * w, vy = triangle.v.dy * h;
    const float rho = std::max(std::sqrt(ux * ux + vx * vx), std::sqrt(uy * uy + vy * vy));
    const float lambda = std::log2(rho) - 0.5f;
    triangle.level = LevelAt(*page, lambda);
    triangle.isByBlock = IsNearALevelsEdge(*page, lambda);
    return true;
}

/// The level that the software renderer reads for pixel (x, y) of a triangle that is near the edge between two
/// levels. It shades blocks of 2 by 2 pixels counted from the target's lower left corner, and takes the level from
/// the differences of the coordinates across the block, as it interpolates them at the pixels in float (each a
/// fused multiply-add of the steps onto the value at pixel (0, 0)): from the block's lower left pixel to the one on
/// its right and to the one above it. Exactly at 2, 4 or 8 texels a pixel the rounding of those differences picks
/// one level in one block and the other in the next.
int BlockLevel(const Triangle& triangle, int x, int y) {
    const float left = static_cast<float>(x & ~1), bottom = static_cast<float>(y & ~1);
    const auto at = [](const Plane& plane, float px, float py) {
        return std::fma(plane.dy, py, std::fma(plane.dx, px, plane.at));
    };
    const Page::Level& full = triangle.page->levels[0];
    const float width = static_cast<float>(full.width), height = static_cast<float>(full.height);
    const float u = at(triangle.blockU, left, bottom), v = at(triangle.blockV, left, bottom);
    const float ux = (at(triangle.blockU, left + 1, bottom) - u) * width;
    const float vx = (at(triangle.blockV, left + 1, bottom) - v) * height;
    const float uy = (at(triangle.blockU, left, bottom + 1) - u) * width;
    const float vy = (at(triangle.blockV, left, bottom + 1) - v) * height;
    const float rho = std::max(std::sqrt(ux * ux + vx * vx), std::sqrt(uy * uy + vy * vy));
    return LevelAt(*triangle.page, std::log2(rho) - 0.5f);
}

/// The tinted colour of a pixel, 0 to 1 each, before the material's shader.
glm::vec4 Tinted(const Triangle& triangle, int level, float fx, float fy) {
    glm::vec4 texel(1.0f);
    if (triangle.page) {
        texel = Channels(Filter(triangle.page->levels[level], triangle.u.At(fx, fy), triangle.v.At(fx, fy)));
    }
    return texel *
           glm::vec4(triangle.r.At(fx, fy), triangle.g.At(fx, fy), triangle.b.At(fx, fy), triangle.a.At(fx, fy));
}

/// Draws or counts one pixel at a time: for masks that read a page, materials' shaders and counting.
void RunPixels(Target& target, const Call& call, const Triangle& triangle, int y, int first, int end,
               std::uint8_t* counts) {
    const Batch& batch = *call.batch;
    const StencilState& stencil = batch.stencil;
    const bool isMask = stencil.writeBits != 0;
    const float fy = static_cast<float>(y) + 0.5f - triangle.origin.y;
    for (int x = first; x < end; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * target.width + x;
        std::uint8_t& stencilValue = target.stencil[at];
        if (!PassesStencil(stencil, stencilValue)) continue;
        if (call.testsDepth && target.depth[at] > triangle.depth) continue;
        if (call.writesDepth) WriteDepth(target, y, x, x + 1, triangle.depth);
        if (counts) {
            if (counts[at] < 255) ++counts[at];
            if (!isMask) continue;
        }
        const float fx = static_cast<float>(x) + 0.5f - triangle.origin.x;
        const int level = triangle.isByBlock ? BlockLevel(triangle, x, y) : triangle.level;
        glm::vec4 color = Tinted(triangle, level, fx, fy);
        if (call.shading) {
            const Fragment fragment{{triangle.u.At(fx, fy), triangle.v.At(fx, fy)},
                                    {triangle.worldX.At(fx, fy), triangle.worldY.At(fx, fy)},
                                    {triangle.screenX.At(fx, fy), triangle.screenY.At(fx, fy)}};
            color = call.shading(color, fragment);
        }
        if (isMask) {
            if (color.a > stencil.cutoff) {
                stencilValue = (stencilValue & ~stencil.writeBits) | (stencil.value & stencil.writeBits);
            }
            continue;
        }
        const Pixel source{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        Pixel& out = target.color[at];
        out = batch.solid ? source : Blend(source, out);
    }
}

/// Draws runs of a triangle's pixels that all pass the stencil, without a shader. What stays the same from one row to
/// the next is found once for the triangle.
class TriangleSpans {
public:
    TriangleSpans(const Call& call, const Triangle& triangle)
        : _triangle(triangle),
          _isBlended(!call.batch->solid),
          _isPlainColor(!triangle.page && triangle.isFlat),
          _color{ToByte(triangle.r.at), ToByte(triangle.g.at), ToByte(triangle.b.at), ToByte(triangle.a.at)} {
        if (_isPlainColor) return;
        const auto line = [](const Plane& plane) { return Span::Line{plane.at, plane.dx, 0}; };
        _span = {
            .level = triangle.page ? &triangle.page->levels[triangle.level] : nullptr,
            .origin = triangle.origin.x,
            .color = {line(triangle.r), line(triangle.g), line(triangle.b), line(triangle.a)},
            .isFlat = triangle.isFlat,
            .isBlended = _isBlended,
        };
        if (triangle.page) {
            _span.u = line(triangle.u);
            _span.v = line(triangle.v);
            _span.uUp = triangle.u.dy;
            _span.vUp = triangle.v.dy;
        }
        _span.isWhite =
            _span.isFlat && triangle.r.at == 1 && triangle.g.at == 1 && triangle.b.at == 1 && triangle.a.at == 1;
    }

    /// Pixels [first, end) of row y.
    void Draw(Target& target, int y, int first, int end) {
        Pixel* row = target.color.data() + static_cast<std::size_t>(y) * target.width;
        if (_isPlainColor) {
            if (!_isBlended || _color.a == 255) {
                std::fill(row + first, row + end, _color);
            } else {
                BlendColor(_color, row, first, end);
            }
            return;
        }
        const Triangle& triangle = _triangle;
        const float fy = static_cast<float>(y) + 0.5f - triangle.origin.y;
        const Plane* const planes[4] = {&triangle.r, &triangle.g, &triangle.b, &triangle.a};
        for (int i = 0; i < 4; ++i) _span.color[i].row = planes[i]->dy * fy;
        if (triangle.page) {
            _span.u.row = triangle.u.dy * fy;
            _span.v.row = triangle.v.dy * fy;
        }
        if (!triangle.isByBlock) {
            FillSpan(_span, row, first, end);
            return;
        }
        // Near the edge between two levels: runs of whole blocks that read the same level.
        for (int x = first; x < end;) {
            const int level = BlockLevel(triangle, x, y);
            int runEnd = (x & ~1) + 2;
            while (runEnd < end && BlockLevel(triangle, runEnd, y) == level) runEnd += 2;
            _span.level = &triangle.page->levels[level];
            FillSpan(_span, row, x, std::min(runEnd, end));
            x = runEnd;
        }
    }

private:
    const Triangle& _triangle;
    bool _isBlended;
    bool _isPlainColor;  // one colour, and no page read: `_color`, and no span
    Pixel _color;
    Span _span;
};

/// Draws or counts one call.
void Run(Target& target, const Call& call, Band band, std::uint8_t* counts) {
    const RenderPass& pass = *call.pass;
    const Batch& batch = *call.batch;
    const Box viewport = RoundedBox(pass.viewport);
    const Rect clip = MapRect(batch.clip, pass.view, pass.viewport);
    const Box box = Intersection(Intersection(RoundedBox(clip), viewport), RowsOf(target, band));
    if (box.IsEmpty() || !HasArea(pass.view)) return;
    const Transform transform(pass, viewport);
    const StencilState& stencil = batch.stencil;
    const bool testsStencil = stencil.writeBits == 0 && stencil.testBits != 0;
    const bool byPixel = counts || call.shading || stencil.writeBits != 0;
    std::uint16_t depth = 0;  // of the triangle being filled
    const auto passes = [&](std::size_t at) {
        return PassesStencil(stencil, target.stencil[at]) && !(call.testsDepth && target.depth[at] > depth);
    };

    const auto fill = [&](const Triangle& triangle) {
        // A mask of one plain colour, such as a rectangle or a wipe, writes all that it covers or nothing.
        const bool isPlainMask =
            stencil.writeBits != 0 && !counts && !call.shading && !triangle.page && triangle.isFlat;
        if (isPlainMask && !(triangle.a.at > stencil.cutoff)) return;
        depth = triangle.depth;
        TriangleRows rows(triangle, triangle.rowFirst);
        TriangleSpans spans(call, triangle);
        std::int64_t firsts[TriangleRows::MOST], ends[TriangleRows::MOST];
        for (int y = triangle.rowFirst, found = 0, at = 0; y < triangle.rowEnd; ++y, ++at) {
            if (at == found) {
                found = std::min(TriangleRows::MOST, triangle.rowEnd - y);
                rows.Next(found, firsts, ends);
                at = 0;
            }
            if (firsts[at] >= ends[at]) continue;
            const int first = static_cast<int>(firsts[at]), end = static_cast<int>(ends[at]);
            if (isPlainMask) {
                std::uint8_t* stencilRow = target.stencil.data() + static_cast<std::size_t>(y) * target.width;
                for (int x = first; x < end; ++x) {
                    stencilRow[x] = (stencilRow[x] & ~stencil.writeBits) | (stencil.value & stencil.writeBits);
                }
                continue;
            }
            if (byPixel) {
                RunPixels(target, call, triangle, y, first, end, counts);
                continue;
            }
            const std::size_t row = static_cast<std::size_t>(y) * target.width;
            const auto draw = [&](int runFirst, int runEnd) {
                spans.Draw(target, y, runFirst, runEnd);
                if (call.writesDepth) WriteDepth(target, y, runFirst, runEnd, depth);
            };
            if (!testsStencil && !call.testsDepth) {
                draw(first, end);
                continue;
            }
            if (!testsStencil) {
                ForEachRunInFront(target, y, first, end, depth, draw);
                continue;
            }
            // Runs of pixels that pass the tests.
            for (int x = first; x < end;) {
                while (x < end && !passes(row + x)) ++x;
                const int runFirst = x;
                while (x < end && passes(row + x)) ++x;
                if (runFirst < x) draw(runFirst, x);
            }
        }
    };

    Triangle triangle;
    Corner corners[3], fan[9];
    // Reads the corners from `index` on, and their page; false when the page is missing.
    const auto readCorners = [&](std::size_t index, const Page*& page) {
        for (int i = 0; i < 3; ++i) {
            const Vertex& vertex = pass.vertices[batch.indices[index + i]];
            const Vec2 screen = transform.Screen(vertex.position);
            const glm::vec4 color(vertex.color.r / 255.0f, vertex.color.g / 255.0f, vertex.color.b / 255.0f,
                                  vertex.color.a / 255.0f);
            corners[i] = {screen * 2.0f - 1.0f, screen, vertex.uv, vertex.position, color};
        }
        // A flat value comes from the last corner; a page that the batch does not have reads as its first.
        page = nullptr;
        if (!call.isPlain) {
            const std::size_t pageIndex = pass.vertices[batch.indices[index + 2]].page;
            page = call.pages[pageIndex < batch.pages.size() && pageIndex < call.pages.size() ? pageIndex : 0];
            if (!page || page->levels.empty()) return false;
        }
        triangle.depth = pass.vertices[batch.indices[index + 2]].depth;
        return true;
    };
    const auto drawTriangle = [&](std::size_t index) {
        const Page* page = nullptr;
        if (!readCorners(index, page)) return;
        if (IsWithinViewport(corners[0]) && IsWithinViewport(corners[1]) && IsWithinViewport(corners[2])) {
            const Corner* const three[3] = {&corners[0], &corners[1], &corners[2]};
            if (SetUp(call, transform, box, three, page, triangle)) fill(triangle);
            return;
        }
        // What lies beyond the viewport is cut off first, which moves its edges by a fraction of a step. What is
        // left is drawn as a fan about its first corner, each triangle ending with that corner.
        const int count = Clipped(corners, fan);
        for (int i = 1; i + 1 < count; ++i) {
            const Corner* const three[3] = {&fan[i], &fan[i + 1], &fan[0]};
            if (SetUp(call, transform, box, three, page, triangle)) fill(triangle);
        }
    };
    // Two triangles that make an upright rectangle cover its pixels: those whose centres lie on its left or bottom
    // side, not its right or top. Its planes are the first triangle's. False when it must be drawn as its
    // triangles: when it reaches beyond the viewport, or reads its level block by block.
    const auto drawBox = [&](std::size_t index) {
        const Page* page = nullptr;
        if (call.shading || stencil.writeBits != 0 || !readCorners(index, page)) return false;
        if (!IsWithinViewport(corners[0]) || !IsWithinViewport(corners[1]) || !IsWithinViewport(corners[2])) {
            return false;
        }
        const Corner* const three[3] = {&corners[0], &corners[1], &corners[2]};
        if (!SetUp(call, transform, box, three, page, triangle)) {
            // Either it has no area, or it lies beyond the band's columns or rows, as the other triangle does.
            return true;
        }
        if (triangle.isByBlock) return false;
        std::int64_t xs[2], ys[2];
        for (int i = 0; i < 2; ++i) {
            const Vec2 window = transform.Window(corners[i * 2].device);
            xs[i] = Snapped(window.x);
            ys[i] = Snapped(window.y);
        }
        const auto [left, right] = std::minmax(xs[0], xs[1]);
        const auto [bottom, top] = std::minmax(ys[0], ys[1]);
        triangle.isBox = true;
        triangle.columnFirst = static_cast<int>(std::max<std::int64_t>(box.x0, CeilDiv(left - HALF, ONE)));
        triangle.columnEnd = static_cast<int>(std::min<std::int64_t>(box.x1, CeilDiv(right - HALF, ONE)));
        triangle.rowFirst = static_cast<int>(std::max<std::int64_t>(box.y0, CeilDiv(bottom - HALF, ONE)));
        triangle.rowEnd = static_cast<int>(std::min<std::int64_t>(box.y1, CeilDiv(top - HALF, ONE)));
        if (triangle.rowFirst < triangle.rowEnd && triangle.columnFirst < triangle.columnEnd) fill(triangle);
        triangle.isBox = false;
        return true;
    };

    const std::vector<Piece> found = call.pieces.empty() ? PiecesOf(pass, batch) : std::vector<Piece>();
    const std::span<const Piece> pieces = call.pieces.empty() ? std::span<const Piece>(found) : call.pieces;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const Piece& piece = pieces[call.isBackwards ? pieces.size() - 1 - p : p];
        // Most pieces lie wholly outside a band: a look at their corners, with a pixel to spare, leaves them out
        // before they are set up.
        if (piece.high.y < static_cast<float>(box.y0 - 1) || piece.low.y > static_cast<float>(box.y1 + 1) ||
            piece.high.x < static_cast<float>(box.x0 - 1) || piece.low.x > static_cast<float>(box.x1 + 1)) {
            continue;
        }
        if (!piece.isBox) {
            drawTriangle(piece.index);
        } else if (!drawBox(piece.index)) {
            drawTriangle(call.isBackwards ? piece.index + 3 : piece.index);
            drawTriangle(call.isBackwards ? piece.index : piece.index + 3);
        }
    }
}

}  // namespace

void Clear(Target& target, const Rect& viewport, const Color& color, Band band) {
    // Clearing rounds halves to even.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    const Pixel pixel{byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
    const Box box = Intersection(RoundedBox(viewport), RowsOf(target, band));
    if (box.IsEmpty()) return;
    for (int y = box.y0; y < box.y1; ++y) {
        Pixel* row = target.color.data() + static_cast<std::size_t>(y) * target.width;
        std::fill(row + box.x0, row + box.x1, pixel);
    }
}

void ClearStencil(Target& target, Band band) {
    const Box rows = RowsOf(target, band);
    if (rows.IsEmpty()) return;
    std::fill(target.stencil.begin() + static_cast<std::ptrdiff_t>(rows.y0) * target.width,
              target.stencil.begin() + static_cast<std::ptrdiff_t>(rows.y1) * target.width, 0);
}

std::vector<Piece> PiecesOf(const RenderPass& pass, const Batch& batch) {
    std::vector<Piece> pieces;
    if (!HasArea(pass.view)) return pieces;
    const Transform transform(pass, RoundedBox(pass.viewport));
    const std::span<const std::uint32_t> indices = batch.indices;
    const auto vertex = [&](std::size_t index) -> const Vertex& { return pass.vertices[indices[index]]; };
    const auto isWhole = [&](std::size_t index) {
        return std::max({indices[index], indices[index + 1], indices[index + 2]}) < pass.vertices.size();
    };
    // As a picture's quad comes: corners a, b, c and then c, d, a.
    const auto isBox = [&](std::size_t index) {
        if (index + 5 >= indices.size() || indices[index + 3] != indices[index + 2] ||
            indices[index + 5] != indices[index] || !isWhole(index + 3)) {
            return false;
        }
        const Vertex &a = vertex(index), &b = vertex(index + 1), &c = vertex(index + 2), &d = vertex(index + 4);
        const auto isLike = [&](const Vertex& other) {
            return other.color == a.color && other.page == a.page && other.depth == a.depth;
        };
        return isLike(b) && isLike(c) && isLike(d) && a.position.y == b.position.y && b.position.x == c.position.x &&
               c.position.y == d.position.y && d.position.x == a.position.x && a.uv.y == b.uv.y && b.uv.x == c.uv.x &&
               c.uv.y == d.uv.y && d.uv.x == a.uv.x;
    };
    pieces.reserve(indices.size() / 3);
    for (std::size_t index = 0; index + 2 < indices.size();) {
        if (!isWhole(index)) {
            index += 3;
            continue;
        }
        const bool box = isBox(index);
        Piece piece{
            .index = static_cast<std::uint32_t>(index), .isBox = box, .low = Vec2(INFINITY), .high = Vec2(-INFINITY)};
        for (std::size_t i = index; i < index + (box ? 6 : 3); ++i) {
            const Vec2 window = transform.Window(transform.Screen(vertex(i).position) * 2.0f - 1.0f);
            piece.low = glm::min(piece.low, window);
            piece.high = glm::max(piece.high, window);
        }
        pieces.push_back(piece);
        index += box ? 6 : 3;
    }
    return pieces;
}

void ClearDepth(Target& target, const Rect& viewport, Band band) {
    const Box box = Intersection(RoundedBox(viewport), RowsOf(target, band));
    if (box.IsEmpty()) return;
    // The bound of a run that is only partly cleared still holds.
    constexpr int RUN = Target::DEPTH_RUN;
    const int firstRun = (box.x0 + RUN - 1) / RUN;
    const int endRun = box.x1 == target.width ? target.runsARow : box.x1 / RUN;
    for (int y = box.y0; y < box.y1; ++y) {
        std::uint16_t* row = target.depth.data() + static_cast<std::size_t>(y) * target.width;
        std::fill(row + box.x0, row + box.x1, 0);
        if (firstRun < endRun) {
            std::uint16_t* fronts = target.fronts.data() + static_cast<std::size_t>(y) * target.runsARow;
            std::fill(fronts + firstRun, fronts + endRun, 0);
        }
    }
}

void Draw(Target& target, const Call& call, Band band) { Run(target, call, band, nullptr); }

void Count(Target& target, const Call& call, Band band, std::span<std::uint8_t> counts) {
    if (counts.size() < target.color.size()) return;
    Run(target, call, band, counts.data());
}

glm::vec4 Sample(const Page& page, Vec2 uv, float lod, float bias) {
    if (page.levels.empty()) return glm::vec4(0.0f);
    return Channels(Filter(page.levels[LevelAt(page, lod + bias)], uv.x, uv.y));
}

}  // namespace engine::soft
