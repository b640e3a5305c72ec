/*
 * Sorts the shapes of a pass into batches and copies their vertices into the pass. Add stamps a
 * depth on what it batches; solid shapes outside masks may go to batches drawn first, which depth
 * keeps in order, while the rest rely on `_topBatch`. A mask runs from BeginMask over its shapes
 * to EndMask, then over what it masks to PopMask, and `_stencil` carries its state into the
 * batches between. When built with a list of pages, Add only notes pages there. DrawingOrder gives
 * the sequence for the finished batches.
 */
#include "engine/render/batcher.h"

#include <limits>
#include <stdexcept>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr std::size_t STENCIL_BITS = 8;
/// Without a graphics card every page of a batch is read for every pixel of it, and a read costs more than all the
/// rest of a pixel. A batch may waste so much of a screenful of reads on sharing its call, and more in a pass that is
/// running short of calls: a frame should take at most 60, with those of the overlay.
constexpr float WASTE_ALLOWED = 0.005f;
constexpr float WASTE_ALLOWED_WHEN_SHORT = 0.25f;
constexpr std::size_t SHORT_OF_CALLS = 52;
/// A pass without a solid backdrop has reads to spare, so there a crowd of small shapes may waste any.
constexpr float LARGEST_IN_A_CROWD = 0.04f;

// In texels a screen pixel.
constexpr float SHRUNK_FROM = 2;

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

bool IsSame(const Material* a, const Material* b) { return a == b || (a && b && *a == *b); }

}  // namespace

std::vector<Drawn> DrawingOrder(const RenderPass& pass) {
    std::vector<Drawn> order;
    const bool hasFirst = std::ranges::any_of(pass.batches, &Batch::first);
    // Later batches tend to lie in front, so going backwards lets the depth test reject more of
    // what they cover.
    for (std::size_t index = pass.batches.size(); index-- > 0;) {
        if (pass.batches[index].first) {
            order.push_back({.batch = index, .testsDepth = true, .writesDepth = true, .isBackwards = true});
        }
    }
    for (std::size_t index = 0; index < pass.batches.size(); ++index) {
        const Batch& batch = pass.batches[index];
        // Shapes that write a mask ignore depth: with a mask at depth 5 and a solid shape over it
        // at 7, a masked shape at 9 still needs the bit set where the solid one lies.
        if (!batch.first) order.push_back({.batch = index, .testsDepth = hasFirst && batch.stencil.writeBits == 0});
    }
    return order;
}

Batcher::Batcher(RenderPass& pass, std::vector<PageNear>& pages) : _pass(pass), _pagesNear(&pages) {
    for (std::size_t number = 0; number < pages.size(); ++number)
        _pageNumbers.emplace(pages[number].page.texture.get(), number);
}

void Batcher::Add(const Shape& shape) {
    if (shape.indices.empty()) return;
    const Rect bounds = Intersection(BoundsOf(shape.vertices, &Vertex::position), shape.clip);
    if (!HasArea(bounds)) return;
    if (IsDrawingMask()) _masks.back().drawn = bounds.Union(_masks.back().drawn.value_or(bounds));
    if (_pagesNear) return NotePage(shape);

    // Past the last depth, shapes are drawn in their order, in front of all before.
    const bool isFirst = _drawsSolidFirst && shape.solid && _stencil == StencilState{} &&
                         !(shape.material && shape.material->GetShader()) &&
                         _depth < std::numeric_limits<std::uint16_t>::max();
    // 65,535 is the last depth given to one shape alone. Shapes after it share that depth and may
    // no longer go first, since depth could not tell them apart.
    if (_depth < std::numeric_limits<std::uint16_t>::max()) ++_depth;
    Batch& batch = _pass.batches[isFirst ? PlaceFirst(shape, bounds) : PlaceInBatch(shape, bounds)];
    auto page = std::ranges::find(batch.pages, shape.texture, &Batch::Page::texture);
    if (page == batch.pages.end()) page = batch.pages.insert(page, {shape.texture});
    const float texels = TexelsPerPixel(shape);
    page->shrunk |= texels > SHRUNK_FROM;
    page->sharp |= texels < SHARP_BELOW;

    // Indices arrive counted from the shape's own first vertex and are stored counted from the
    // pass's: after 100 vertices, a quad's 0, 1, 2 become 100, 101, 102.
    const auto first = static_cast<std::uint32_t>(_pass.vertices.size());
    for (Vertex vertex : shape.vertices) {
        vertex.page = static_cast<std::uint8_t>(page - batch.pages.begin());
        vertex.depth = _depth;
        _pass.vertices.push_back(vertex);
    }
    for (const std::uint16_t index : shape.indices) batch.indices.push_back(first + index);
}

void Batcher::NotePage(const Shape& shape) {
    // The number offered is the index at which push_back puts a new page, so the map and the list
    // must grow together.
    const auto [number, isNew] = _pageNumbers.try_emplace(shape.texture.get(), _pagesNear->size());
    if (isNew) _pagesNear->push_back({{shape.texture}, std::numeric_limits<float>::max()});
    PageNear& near = (*_pagesNear)[number->second];
    const float texels = TexelsPerPixel(shape);
    near.page.shrunk |= texels > SHRUNK_FROM;
    near.page.sharp |= texels < SHARP_BELOW;
    for (const std::uint16_t index : shape.indices) {
        near.away = std::min(near.away, AwayFromTheMiddle(shape.vertices[index].position, _pass.view));
    }
}

std::size_t Batcher::PlaceInBatch(const Shape& shape, const Rect& bounds) {
    const auto cellOf = [this](Vec2 point) {
        const glm::ivec2 cell((point - _pass.view.min) / _pass.view.Size() * Vec2(COLUMNS, ROWS));
        return glm::clamp(cell, glm::ivec2(0), glm::ivec2(COLUMNS - 1, ROWS - 1));
    };
    const glm::ivec2 low = cellOf(bounds.min);
    const glm::ivec2 high = cellOf(bounds.max);

    // The shape may not go below anything that touched its cells. With batches 3 and 5 on top
    // there, the search starts at 5; joining 5 itself is fine, as a batch keeps its shapes in the
    // order they came.
    std::uint32_t index = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) index = std::max(index, _topBatch[row][column]);
    }

    // A material without a shader counts as none here, so its shapes can join plain batches.
    const Material* material = shape.material && shape.material->GetShader() ? shape.material : nullptr;
    const float share = AreaOf(bounds) / AreaOf(_pass.view);
    const auto takesPage = [&](const Batch& batch) {
        if (shape.solid || material) {
            return batch.pages.size() == 1 && batch.pages[0].texture == shape.texture;
        }
        return TakesPage(batch, shape, share);
    };
    const auto fits = [&](const Batch& batch) {
        return !batch.first && takesPage(batch) && batch.solid == shape.solid && batch.stencil == _stencil &&
               batch.clip == shape.clip && IsSame(batch.material, material);
    };
    while (index < _pass.batches.size() && !fits(_pass.batches[index])) ++index;
    if (index == _pass.batches.size()) {
        _pass.batches.push_back({{}, material, shape.clip, _stencil, shape.solid});
    }
    _pass.batches[index].share += share;
    _hasBackdrop |= _pass.batches[index].solid && _pass.batches[index].share >= LARGEST_IN_A_CROWD;

    for (int row = low.y; row <= high.y; ++row) std::fill_n(&_topBatch[row][low.x], high.x - low.x + 1, index);
    return index;
}

std::size_t Batcher::PlaceFirst(const Shape& shape, const Rect& bounds) {
    const float share = AreaOf(bounds) / AreaOf(_pass.view);
    auto batch = std::ranges::find_if(_pass.batches, [&](const Batch& batch) {
        return batch.first && batch.clip == shape.clip && TakesPage(batch, shape, share);
    });
    if (batch == _pass.batches.end()) {
        // Goes at the end, so the batch numbers in `_topBatch` stay right. It needs no entry
        // there, as depth orders its shapes.
        batch = _pass.batches.insert(batch, {.clip = shape.clip, .solid = true, .first = true});
    }
    batch->share += share;
    _hasBackdrop |= batch->share >= LARGEST_IN_A_CROWD;
    return batch - _pass.batches.begin();
}

bool Batcher::TakesPage(const Batch& batch, const Shape& shape, float share) const {
    const bool hasPage = std::ranges::count(batch.pages, shape.texture, &Batch::Page::texture) > 0;
    const std::size_t pages = batch.pages.size() + (hasPage ? 0 : 1);
    if (pages > Batch::MOST_PAGES) return false;
    const bool isInCrowd = share < LARGEST_IN_A_CROWD && !_hasBackdrop;
    const float meanShare = batch.share / static_cast<float>(batch.indices.size() / QUAD_INDICES.size());
    const float allowed = _pass.batches.size() < SHORT_OF_CALLS ? WASTE_ALLOWED : WASTE_ALLOWED_WHEN_SHORT;
    // Each page beyond the first costs a wasted read for each pixel of the batch. Under a
    // backdrop, a shape of share 0.001 brings a second page to a batch of 0.003, as 1 * 0.004 is
    // within 0.005; a third page with 0.001 more makes 2 * 0.005 and is refused, unless calls are
    // short. A single page wastes nothing.
    return (isInCrowd && meanShare < LARGEST_IN_A_CROWD) || (pages - 1) * (batch.share + share) <= allowed;
}

float Batcher::TexelsPerPixel(const Shape& shape) const {
    const float pixelsPerUnit = _pass.viewport.Size().y / _pass.view.Size().y;
    const auto alongEdge = [&](int from, int to) {
        const Vertex& a = shape.vertices[shape.indices[from]];
        const Vertex& b = shape.vertices[shape.indices[to]];
        const float texels = glm::length((b.uv - a.uv) * shape.texture->Size());
        return texels / std::max(glm::distance(a.position, b.position) * pixelsPerUnit, 1e-6f);
    };
    // The first triangle stands for the whole shape. In a quad made by Corners, its first two
    // edges are the bottom and the right one, so both axes are measured.
    return std::max(alongEdge(0, 1), alongEdge(1, 2));
}

void Batcher::BeginMask(float cutoff) {
    if (_masks.size() == STENCIL_BITS) throw std::runtime_error("Masks are nested too deeply");
    _masks.push_back({_stencil});
    _stencil = {.writeBits = InnermostBit(), .value = InnermostBit(), .cutoff = cutoff};
}

void Batcher::EndMask(bool inverted) {
    _stencil = _masks.back().outer;
    // The tests of the outer masks stay. For a second mask inside a plain first one, bits 1 and 2
    // are both tested and the value is 3; inverted, the value stays 1, so shapes show where the
    // outer bit is set and the inner one is not.
    _stencil.testBits |= InnermostBit();
    if (!inverted) _stencil.value |= InnermostBit();
}

void Batcher::PopMask() {
    if (const std::optional<Rect> drawn = _masks.back().drawn) {
        // Wipe the bit for the next mask, a pixel wider for rounding.
        const Vec2 pixel = _pass.view.Size() / _pass.viewport.Size();
        std::array<Vertex, 4> quad;
        const std::array corners = Corners({drawn->min - pixel, drawn->max + pixel});
        for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {corners[i], {0, 0}, {255, 255, 255, 255}};
        // Writes 0 to this mask's bit. It has to be set before Add, and the mask must still be on
        // the stack, or InnermostBit would name another bit.
        _stencil = {.writeBits = InnermostBit()};
        Add({Picture::White().Data().texture, nullptr, _pass.view, false, quad, QUAD_INDICES});
    }
    _stencil = _masks.back().outer;
    _masks.pop_back();
}

// A mask still being drawn needs no EndMask first, as PopMask restores the outer state either way.
void Batcher::PopAllMasks() {
    while (!_masks.empty()) PopMask();
}

}  // namespace engine
