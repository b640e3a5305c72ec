#include "engine/render/soft/soft_textures.h"

#include <algorithm>

namespace engine::soft {

/// A page's pixels, with room for all its levels, and the levels that are filled.
struct SoftTextures::Stored {
    Stored(PageBuffer buffer, std::span<const PageLevel> levels) : buffer(std::move(buffer)) { Show(levels); }

    void Show(std::span<const PageLevel> levels) {
        page.levels.clear();
        for (const PageLevel& level : levels) {
            page.levels.push_back({level.width, level.height, buffer.Pixels().data() + level.start});
        }
    }

    PageBuffer buffer;
    Page page;
};

struct SoftTextures::Pages : Held {
    std::shared_ptr<Stored> stored;
};

const Page& SoftTextures::PageOf(const Batch::Page& page) {
    const std::shared_ptr<Stored>& stored = static_cast<const Pages&>(*Prepare(page).held).stored;
    if (std::ranges::find(_inUse, stored) == _inUse.end()) _inUse.push_back(stored);
    return stored->page;
}

void SoftTextures::EndFrame() {
    Release();
    PageCopies::EndFrame();
}

std::unique_ptr<PageCopies::Held> SoftTextures::Make(const Texture& texture, bool halved, PageBuffer read,
                                                     const std::vector<PageLevel>& levels) {
    auto copy = std::make_unique<Pages>();
    if (!read.Pixels().empty()) {
        const bool hasMipmaps = read.Pixels().size() == PixelsIn(levels);
        copy->stored =
            std::make_shared<Stored>(std::move(read), std::span(levels).first(hasMipmaps ? levels.size() : 1));
        return copy;
    }
    // The room for the mipmaps costs nothing until they are made.
    PageBuffer pixels = PackRows(
        [&texture](const Texture::RowReader& read) {
            texture.ReadRows(read);
            return true;
        },
        texture.Width(), halved, levels);
    texture.DropPixels();
    copy->stored = std::make_shared<Stored>(std::move(pixels), std::span(levels).first(1));
    return copy;
}

// A copy read ahead without mipmaps is given room for them, and one that the frame has drawn or a worker reads stays
// as it is.
void SoftTextures::AddMipmaps(Held& held, const std::vector<PageLevel>& levels) {
    std::shared_ptr<Stored>& stored = static_cast<Pages&>(held).stored;
    if (stored.use_count() == 1) stored->buffer.Grow(PixelsIn(levels));
    if (stored->buffer.Pixels().size() < PixelsIn(levels) || stored.use_count() > 1) {
        PageBuffer pixels(PixelsIn(levels));
        std::ranges::copy(stored->buffer.Pixels().first(PixelsIn({levels[0]})), pixels.Pixels().begin());
        stored = std::make_shared<Stored>(std::move(pixels), std::span(levels).first(1));
    }
    MakeMipmaps(stored->buffer.Pixels(), levels);
    stored->Show(levels);
}

// The full level is only read, beside the drawing that reads it too, and is kept until the job is done.
std::function<PageBuffer()> SoftTextures::MipmapsMaker(const Held& held, const std::vector<PageLevel>& levels) {
    std::shared_ptr<const Stored> stored = static_cast<const Pages&>(held).stored;
    return [stored = std::move(stored), levels] {
        PageBuffer pixels(PixelsIn(levels));
        std::ranges::copy(stored->buffer.Pixels().first(PixelsIn({levels[0]})), pixels.Pixels().begin());
        MakeMipmaps(pixels.Pixels(), levels);
        return pixels;
    };
}

void SoftTextures::TakeMipmaps(Held& held, PageBuffer pixels, const std::vector<PageLevel>& levels) {
    static_cast<Pages&>(held).stored = std::make_shared<Stored>(std::move(pixels), levels);
}

}  // namespace engine::soft
