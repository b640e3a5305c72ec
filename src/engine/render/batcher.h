#pragma once

#include <array>
#include <span>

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

    /// The pass must have its view and viewport.
    explicit Batcher(RenderPass& pass) : _pass(pass) {}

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

    std::size_t PlaceInBatch(const Shape& shape, const Rect& bounds);
    float TexelsPerPixel(const Shape& shape) const;
    std::uint8_t InnermostBit() const { return 1 << (_masks.size() - 1); }

    RenderPass& _pass;
    std::array<std::array<std::uint32_t, COLUMNS>, ROWS> _topBatch{};  // the last batch to touch each part of the view
    StencilState _stencil;
    std::vector<Mask> _masks;
};

}  // namespace engine
