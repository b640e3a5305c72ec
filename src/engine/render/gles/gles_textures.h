#pragma once

#include <GLES3/gl3.h>

#include "engine/render/page_copies.h"

namespace engine {

/// The copies of textures as OpenGL textures, bound to units for drawing.
class GlesTextures : public PageCopies {
public:
    /// Makes the frame's copies ready, each bound to the first unit when it is made.
    void BeginFrame(std::span<const RenderPass> passes);
    void Bind(const Batch::Page& page, int unit);
    /// What a draw that reads the page's copy depends on: whether its sides are powers of two, and its mipmaps.
    int KindOf(const Batch::Page& page) const;

private:
    struct Name;

    std::unique_ptr<Held> Make(const Texture& texture, bool halved, PageBuffer read,
                               const std::vector<PageLevel>& levels) override;
    void AddMipmaps(Held& held, const std::vector<PageLevel>& levels) override;
};

}  // namespace engine
