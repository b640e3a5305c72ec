#include "engine/render/page_copies.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/workers.h"
#include "support/temporary_folder.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Keeps no pixels: only counts where a copy's pixels and mipmaps were made.
class CountingCopies : public PageCopies {
public:
    int madeOnTheMainThread = 0;
    int madeBeside = 0;
    int madeFromReads = 0;  // read ahead, on a worker or by drawing
    int madeFromTheTexture = 0;

private:
    std::unique_ptr<Held> Make(const Texture&, bool, PageBuffer read, const std::vector<PageLevel>&) override {
        ++(read.Pixels().empty() ? madeFromTheTexture : madeFromReads);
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

/// A page read from its file when drawn.
TexturePtr PageFile(const TemporaryFolder& folder, const std::string& name) {
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(Texture::Create(64, 64, {40, 80, 120, 255})->WritePng(file));
    return Texture::Lazy(file, 64, 64);
}

/// A square of each page, in a view from (-1, -1) to (1, 1), centred where given.
std::vector<RenderPass> DrawingAt(const std::vector<std::pair<TexturePtr, Vec2>>& pages) {
    RenderPass pass{.viewport = {{0, 0}, {200, 200}}, .view = {{-1, -1}, {1, 1}}};
    Batch batch;
    for (const auto& [texture, middle] : pages) {
        const auto page = static_cast<std::uint8_t>(batch.pages.size());
        batch.pages.push_back({.texture = texture, .sharp = true});
        const auto first = static_cast<std::uint32_t>(pass.vertices.size());
        for (const Vec2& corner : {Vec2(-0.05f, -0.05f), Vec2(0.05f, -0.05f), Vec2(0.05f, 0.05f)}) {
            pass.vertices.push_back({.position = middle + corner, .page = page});
        }
        batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2});
    }
    pass.batches.push_back(batch);
    return {pass};
}

/// Keeps every worker thread busy until released, or for a few seconds at most.
class BusyWorkers {
public:
    BusyWorkers() {
        constexpr int MORE_THAN_THE_WORKERS = 16;
        for (int i = 0; i < MORE_THAN_THE_WORKERS; ++i) {
            Workers::Run([state = _state] {
                if (state->released.wait_for(5s) == std::future_status::timeout) ++state->timedOut;
            });
        }
    }
    ~BusyWorkers() { Release(); }

    /// Whether any had to stop waiting by itself.
    bool Release() {
        if (!std::exchange(_isReleased, true)) _state->release.set_value();
        return _state->timedOut > 0;
    }

private:
    struct State {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> timedOut = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _isReleased = false;
};

TEST(PageCopiesTest, APageThatNoWorkerHasBegunSinceAnEarlierFrameIsReadByTheFrameThatDrawsIt) {
    const TemporaryFolder folder;
    const TexturePtr page = PageFile(folder, "page");
    CountingCopies copies;
    BusyWorkers busy;
    copies.Prefetch(Drawing(page, false), false);
    DrawFrame(copies, {});
    DrawFrame(copies, Drawing(page, false));
    EXPECT_FALSE(busy.Release()) << "drawing waited for the workers";
    EXPECT_EQ(copies.madeFromReads, 1);
}

// Over the memory allowed for pages read ahead, only the first of them is read until it is drawn.
TEST(PageCopiesTest, ThePagesNearestTheViewAreReadAheadFirst) {
    const TemporaryFolder folder;
    const TexturePtr large = Texture::Lazy(folder / "missing.png", 4096, 4096);
    const TexturePtr near = PageFile(folder, "near");
    CountingCopies copies;
    copies.Prefetch(DrawingAt({{large, {0.9f, -0.8f}}, {near, {0.1f, 0.2f}}}), false);
    DrawFrame(copies, DrawingAt({{near, {0.1f, 0.2f}}}));
    EXPECT_EQ(copies.madeFromReads, 1);
    EXPECT_EQ(copies.madeFromTheTexture, 0);
}

// Read side by side, each page read ahead would be ready later; the nearer ones come into view first.
TEST(PageCopiesTest, PagesNearTheViewAreReadAFewAtATimeTheNearestFirst) {
    const TemporaryFolder folder;
    std::vector<std::pair<TexturePtr, Vec2>> pages;
    for (const float x : {0.9f, 0.3f, 0.5f, 0.1f}) pages.push_back({PageFile(folder, std::to_string(x)), {x, 0}});
    CountingCopies copies;
    BusyWorkers busy;
    copies.Prefetch(DrawingAt(pages), false);
    DrawFrame(copies, {});
    DrawFrame(copies, DrawingAt({pages[0]}));
    EXPECT_EQ(copies.madeFromTheTexture, 1) << "the farthest page was read ahead beside the three nearer ones";
    DrawFrame(copies, DrawingAt({pages[1], pages[2], pages[3]}));
    EXPECT_EQ(copies.madeFromReads, 3);
    EXPECT_FALSE(busy.Release());
}

/// A page of 64 MiB as a device keeps it, which the counting copies never read.
TexturePtr LargePage(const TemporaryFolder& folder, const std::string& name) {
    return Texture::Lazy(folder / (name + ".png"), 4096, 4096);
}

// Two large copies and nothing read ahead fit in the memory that they share with the pages read ahead: scrolling
// back to the first reads it no more.
TEST(PageCopiesTest, ACopyIsKeptWhileThePagesReadAheadLeaveRoomForIt) {
    const TemporaryFolder folder;
    const TexturePtr first = LargePage(folder, "first");
    const TexturePtr second = LargePage(folder, "second");
    CountingCopies copies;
    DrawFrame(copies, Drawing(first, false));
    DrawFrame(copies, Drawing(second, false));
    DrawFrame(copies, Drawing(first, false));
    EXPECT_EQ(copies.madeFromTheTexture, 2);
}

// Room for a page that a frame reads is made by freeing the copy longest unused, but never one that the frame draws.
TEST(PageCopiesTest, RoomForAPageBeingReadIsNotMadeByFreeingOneThatTheFrameDraws) {
    const TemporaryFolder folder;
    const TexturePtr first = LargePage(folder, "first");
    const TexturePtr second = LargePage(folder, "second");
    const TexturePtr third = LargePage(folder, "third");
    CountingCopies copies;
    DrawFrame(copies, Drawing(first, false));
    DrawFrame(copies, Drawing(second, false));
    std::vector<RenderPass> frame = Drawing(first, false);
    frame[0].batches.push_back({.pages = {{.texture = third, .sharp = true}}});
    copies.Prefetch(frame, true);
    DrawFrame(copies, frame);
    EXPECT_EQ(copies.madeFromTheTexture, 3) << "the first page was freed and made again";
    DrawFrame(copies, Drawing(second, false));
    EXPECT_EQ(copies.madeFromTheTexture, 4) << "the second page, longest unused, was kept";
}

// Both rows of a square of four, summed in each channel and rounded, as the one pixel at a time that it replaces.
TEST(PageCopiesTest, MipmapsAreTheRoundedMeanOfEachSquareOfFour) {
    std::mt19937 random(26);
    for (const glm::ivec2& size : {glm::ivec2(1, 1), glm::ivec2(1, 6), glm::ivec2(7, 1), glm::ivec2(2, 2),
                                   glm::ivec2(5, 3), glm::ivec2(9, 7), glm::ivec2(64, 33)}) {
        const std::vector<PageLevel> levels = [&] {
            std::vector<PageLevel> made{{size.x, size.y, 0}};
            while (made.size() < 4) {
                const PageLevel& above = made.back();
                made.push_back({std::max(above.width / 2, 1), std::max(above.height / 2, 1),
                                above.start + std::size_t{1} * above.width * above.height});
            }
            return made;
        }();
        PageBuffer pixels(PixelsIn(levels));
        for (Pixel& pixel : pixels.Pixels().first(std::size_t{1} * size.x * size.y)) {
            pixel = std::bit_cast<Pixel>(static_cast<std::uint32_t>(random()));
        }
        MakeMipmaps(pixels.Pixels(), levels);
        for (std::size_t level = 1; level < levels.size(); ++level) {
            const PageLevel& above = levels[level - 1];
            const PageLevel& own = levels[level];
            const auto at = [&](const PageLevel& of, int x, int y) {
                return pixels.Pixels()[of.start + std::size_t{1} * y * of.width + x];
            };
            for (int y = 0; y < own.height; ++y) {
                for (int x = 0; x < own.width; ++x) {
                    const int right = std::min(2 * x + 1, above.width - 1);
                    const int up = std::min(2 * y + 1, above.height - 1);
                    const Pixel square[] = {at(above, 2 * x, 2 * y), at(above, right, 2 * y), at(above, 2 * x, up),
                                            at(above, right, up)};
                    const auto mean = [&](std::uint8_t Pixel::* channel) {
                        int sum = 2;
                        for (const Pixel& pixel : square) sum += pixel.*channel;
                        return static_cast<std::uint8_t>(sum / 4);
                    };
                    const Pixel expected{mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
                    ASSERT_EQ(at(own, x, y), expected)
                        << size.x << " x " << size.y << ", level " << level << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Every colour and alpha, and a few pixels left over from four at a time: each channel times its alpha over 255,
// rounded, and the alpha as it was.
TEST(PageCopiesTest, APageIsPremultipliedByItsAlphaRounded) {
    std::vector<Pixel> row;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            row.push_back({byte(colour), byte(255 - colour), byte(colour * 7), byte(alpha)});
        }
    }
    row.insert(row.end(), {{200, 100, 50, 77}, {255, 255, 255, 128}, {3, 2, 1, 0}});
    std::vector<Pixel> into(row.size());
    RowPacker(static_cast<int>(row.size()), false).Add(0, row, into);
    for (std::size_t x = 0; x < row.size(); ++x) {
        const auto times = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * row[x].a + 127) / 255);
        };
        const Pixel expected{times(row[x].r), times(row[x].g), times(row[x].b), row[x].a};
        ASSERT_EQ(into[x], expected) << "pixel " << x;
    }
}

TEST(PageCopiesTest, AGrownPageBufferKeepsItsPixels) {
    PageBuffer buffer(1000);
    for (std::size_t i = 0; i < 1000; ++i) buffer.Pixels()[i] = std::bit_cast<Pixel>(static_cast<std::uint32_t>(i));
    buffer.Grow(300'000);
    ASSERT_EQ(buffer.Pixels().size(), 300'000u);
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(buffer.Pixels()[i]), i);
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(buffer.Pixels().back()), 0u);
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
