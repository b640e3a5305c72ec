#include "engine/render/page_copies.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Keeps no pixels: only counts where a copy's mipmaps were made.
class CountingCopies : public PageCopies {
public:
    int madeOnTheMainThread = 0;
    int madeBeside = 0;

private:
    std::unique_ptr<Held> Make(const Texture&, bool, PageBuffer, const std::vector<PageLevel>&) override {
        return std::make_unique<Held>();
    }
    void AddMipmaps(Held&, const std::vector<PageLevel>&) override { ++madeOnTheMainThread; }
    std::function<PageBuffer()> MipmapsMaker(const Held&, const std::vector<PageLevel>& levels) override {
        return [levels] { return PageBuffer(PixelsIn(levels)); };
    }
    void TakeMipmaps(Held&, PageBuffer, const std::vector<PageLevel>&) override { ++madeBeside; }
};

std::vector<RenderPass> Drawing(const TexturePtr& page, bool small) {
    RenderPass pass;
    pass.batches.push_back({.pages = {{.texture = page, .shrunk = small, .sharp = !small}}});
    return {pass};
}

void DrawFrame(CountingCopies& copies, const std::vector<RenderPass>& passes) {
    copies.BeginFrame(passes);
    copies.EndFrame();
}

TEST(PageCopiesTest, MipmapsOfACopyDrawnLargeAreMadeBesideTheMainThreadWhileItIsOnlyNearAndSmall) {
    CountingCopies copies;
    const TexturePtr page = Texture::Create(64, 64);
    DrawFrame(copies, Drawing(page, false));
    copies.Prefetch(Drawing(page, true), false);
    DrawFrame(copies, Drawing(page, true));
    EXPECT_EQ(copies.madeBeside, 1);
    EXPECT_EQ(copies.madeOnTheMainThread, 0);
}

TEST(PageCopiesTest, MipmapsMadeForACopyAreNotGivenToTheOneMadeAfterIt) {
    CountingCopies copies;
    const TexturePtr page = Texture::Create(64, 64);
    DrawFrame(copies, Drawing(page, false));
    copies.Prefetch(Drawing(page, true), false);
    page->Apply();  // the copy is stale, and made again when next drawn
    DrawFrame(copies, Drawing(page, true));
    EXPECT_EQ(copies.madeBeside, 0);
    EXPECT_EQ(copies.madeOnTheMainThread, 1);
}

// Made for a page that the next look round no longer finds, they would only take memory.
TEST(PageCopiesTest, MipmapsForACopyThatIsNoLongerNearAreDropped) {
    CountingCopies copies;
    const TexturePtr page = Texture::Create(64, 64);
    DrawFrame(copies, Drawing(page, false));
    copies.Prefetch(Drawing(page, true), false);
    DrawFrame(copies, Drawing(page, false));
    copies.Prefetch({}, false);
    DrawFrame(copies, Drawing(page, true));
    EXPECT_EQ(copies.madeBeside, 0);
    EXPECT_EQ(copies.madeOnTheMainThread, 1);
}

TEST(PageCopiesTest, APageOnlyDrawnLargeNearTheViewHasNoMipmapsMade) {
    CountingCopies copies;
    const TexturePtr page = Texture::Create(64, 64);
    DrawFrame(copies, Drawing(page, false));
    copies.Prefetch(Drawing(page, false), false);
    DrawFrame(copies, Drawing(page, false));
    EXPECT_EQ(copies.madeBeside + copies.madeOnTheMainThread, 0);
}

}  // namespace
