#pragma once

#include "engine/render/page_copies.h"
#include "engine/render/soft/soft_draw.h"

namespace engine::soft {

/// The copies of textures kept in memory as pages that drawing reads: the same pixels, halved and with the same
/// mipmaps, as a graphics device would be given.
class SoftTextures : public PageCopies {
public:
    /// The page of a copy, made ready. It stays as it is until the frame ends, whatever happens to the copy.
    const Page& PageOf(const Batch::Page& page);
    /// Lets the copies of the pages handed out so far change again.
    void Release() { _inUse.clear(); }
    void EndFrame();

private:
    struct Stored;
    struct Pages;

    std::unique_ptr<Held> Make(const Texture& texture, bool halved, PageBuffer read,
                               const std::vector<PageLevel>& levels) override;
    void AddMipmaps(Held& held, const std::vector<PageLevel>& levels) override;
    std::function<PageBuffer()> MipmapsMaker(const Held& held, const std::vector<PageLevel>& levels) override;
    void TakeMipmaps(Held& held, PageBuffer pixels, const std::vector<PageLevel>& levels) override;

    std::vector<std::shared_ptr<const Stored>> _inUse;  // by the frame being drawn
};

}  // namespace engine::soft
