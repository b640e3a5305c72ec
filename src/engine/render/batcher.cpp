#include "engine/render/batcher.h"

#include <stdexcept>

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr std::size_t STENCIL_BITS = 8;
/// Without a graphics card every page of a batch is read for every pixel, which only small shapes can afford.
constexpr float LARGE_SHARE_OF_VIEW = 0.04f;

float AreaOf(const Rect& rect) { return rect.Width() * rect.Height(); }

bool IsSame(const Material* a, const Material* b) { return a == b || (a && b && *a == *b); }

}  // namespace

void Batcher::Add(const Shape& shape) {
    if (shape.indices.empty()) return;
    const Rect bounds = Intersection(BoundsOf(shape.vertices, &Vertex::position), shape.clip);
    if (!HasArea(bounds)) return;
    if (IsDrawingMask()) _masks.back().drawn = bounds.Union(_masks.back().drawn.value_or(bounds));

    Batch& batch = _pass.batches[PlaceInBatch(shape, bounds)];
    auto page = std::ranges::find(batch.pages, shape.texture, &Batch::Page::texture);
    if (page == batch.pages.end()) page = batch.pages.insert(page, {shape.texture});
    page->shrunk = page->shrunk || IsShrunk(shape);

    const auto first = static_cast<std::uint32_t>(_pass.vertices.size());
    for (Vertex vertex : shape.vertices) {
        vertex.page = static_cast<std::uint8_t>(page - batch.pages.begin());
        _pass.vertices.push_back(vertex);
    }
    for (const std::uint16_t index : shape.indices) batch.indices.push_back(first + index);
}

std::size_t Batcher::PlaceInBatch(const Shape& shape, const Rect& bounds) {
    const auto cellOf = [this](Vec2 point) {
        const glm::ivec2 cell((point - _pass.view.min) / _pass.view.Size() * Vec2(COLUMNS, ROWS));
        return glm::clamp(cell, glm::ivec2(0), glm::ivec2(COLUMNS - 1, ROWS - 1));
    };
    const glm::ivec2 low = cellOf(bounds.min);
    const glm::ivec2 high = cellOf(bounds.max);

    std::uint32_t index = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) index = std::max(index, _topBatch[row][column]);
    }

    const Material* material = shape.material && shape.material->GetShader() ? shape.material : nullptr;
    const bool large = AreaOf(bounds) > LARGE_SHARE_OF_VIEW * AreaOf(_pass.view);
    const auto takesPage = [&](const Batch& batch) {
        const bool hasPage = std::ranges::count(batch.pages, shape.texture, &Batch::Page::texture) > 0;
        if (large || batch.large || shape.solid || material) return hasPage && batch.pages.size() == 1;
        return hasPage || batch.pages.size() < Batch::MOST_PAGES;
    };
    const auto fits = [&](const Batch& batch) {
        return takesPage(batch) && batch.solid == shape.solid && batch.stencil == _stencil &&
               batch.clip == shape.clip && IsSame(batch.material, material);
    };
    while (index < _pass.batches.size() && !fits(_pass.batches[index])) ++index;
    if (index == _pass.batches.size()) {
        _pass.batches.push_back({{}, material, shape.clip, _stencil, shape.solid});
    }
    _pass.batches[index].large |= large;

    for (int row = low.y; row <= high.y; ++row) std::fill_n(&_topBatch[row][low.x], high.x - low.x + 1, index);
    return index;
}

bool Batcher::IsShrunk(const Shape& shape) const {
    const float pixelsPerUnit = _pass.viewport.Size().y / _pass.view.Size().y;
    const auto isEdgeShrunk = [&](int from, int to) {
        const Vertex& a = shape.vertices[shape.indices[from]];
        const Vertex& b = shape.vertices[shape.indices[to]];
        const float texels = glm::length((b.uv - a.uv) * shape.texture->Size());
        return texels > 2 * glm::distance(a.position, b.position) * pixelsPerUnit;
    };
    return isEdgeShrunk(0, 1) || isEdgeShrunk(1, 2);
}

void Batcher::BeginMask(float cutoff) {
    if (_masks.size() == STENCIL_BITS) throw std::runtime_error("Masks are nested too deeply");
    _masks.push_back({_stencil});
    _stencil = {.writeBits = InnermostBit(), .value = InnermostBit(), .cutoff = cutoff};
}

void Batcher::EndMask(bool inverted) {
    _stencil = _masks.back().outer;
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
        _stencil = {.writeBits = InnermostBit()};
        Add({Picture::White().Data().texture, nullptr, _pass.view, false, quad, QUAD_INDICES});
    }
    _stencil = _masks.back().outer;
    _masks.pop_back();
}

void Batcher::PopAllMasks() {
    while (!_masks.empty()) PopMask();
}

}  // namespace engine
