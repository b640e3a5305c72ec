#pragma once

#include <array>
#include <span>
#include <unordered_map>

#include "engine/render/render_device.h"

namespace engine {

/// Gathers the shapes of one pass into few draw calls. A shape joins an earlier batch of its kind whenever nothing
/// drawn since lies under it. Small, plain shapes share a batch even when they come from different pages.
class Batcher {
public:
    struct Shape {
        const TexturePtr& texture;
        const Material* material;
        Rect clip;
        bool solid;
        std::span<const Vertex> vertices;
        std::span<const std::uint16_t> indices;
    };

    /// In texels a screen pixel: a page drawn at less than this anywhere is read whole, and otherwise at half its size
    /// (which may be blown up a little before anybody could tell).
    static constexpr float SHARP_BELOW = 1.7f;

    /// The pass must have its view and viewport. Without `drawsSolidFirst`, no batch is drawn first.
    explicit Batcher(RenderPass& pass, bool drawsSolidFirst = true) : _pass(pass), _drawsSolidFirst(drawsSolidFirst) {}
    /// Batches nothing, and only adds to `pages` what PagesNear would find in the pass's batches, and in those of the
    /// passes that the pages came from: reading ahead needs no more of the views round the cameras. The pass keeps no
    /// vertices or batches.
    Batcher(RenderPass& pass, std::vector<PageNear>& pages);

    void Add(const Shape& shape);

    void BeginMask(float cutoff);
    void EndMask(bool inverted);
    void PopMask();
    bool IsDrawingMask() const { return _stencil.writeBits != 0; }
    /// Between renderers, so that not even one that threw leaves a mask behind.
    void PopAllMasks();

private:
    static constexpr int COLUMNS = 64;
    static constexpr int ROWS = 36;

    struct Mask {
        StencilState outer;
        std::optional<Rect> drawn;
    };

    void NotePage(const Shape& shape);
    std::size_t PlaceInBatch(const Shape& shape, const Rect& bounds);
    /// A shape drawn first may join any batch of them with its page and clip, wherever it lies.
    std::size_t PlaceFirst(const Shape& shape, const Rect& bounds);
    /// Whether the shape's page may join the batch: a call reads all its pages for each of its pixels.
    bool TakesPage(const Batch& batch, const Shape& shape, float share) const;
    float TexelsPerPixel(const Shape& shape) const;
    std::uint8_t InnermostBit() const { return 1 << (_masks.size() - 1); }

    RenderPass& _pass;
    bool _drawsSolidFirst;
    std::array<std::array<std::uint32_t, COLUMNS>, ROWS> _topBatch{};  // the last batch to touch each part of the view
    StencilState _stencil;
    std::uint16_t _depth = 0;   // of the last shape
    bool _hasBackdrop = false;  // a solid batch covers much of the view, so crowds of small shapes share less
    std::vector<Mask> _masks;
    std::vector<PageNear>* _pagesNear = nullptr;
    std::unordered_map<const Texture*, std::size_t> _pageNumbers;  // in _pagesNear
};

}  // namespace engine
