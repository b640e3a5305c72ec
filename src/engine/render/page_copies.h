#pragma once

#include <array>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

/// Pixels on memory pages of their own, which go back to the system when freed, whichever thread made them.
/// Pages that are never written take no memory.
class PageBuffer {
public:
    PageBuffer() = default;
    explicit PageBuffer(std::size_t pixels);
    PageBuffer(PageBuffer&& other) noexcept : _pixels(std::exchange(other._pixels, {})) {}
    PageBuffer& operator=(PageBuffer&& other) noexcept {
        std::swap(_pixels, other._pixels);
        return *this;
    }
    ~PageBuffer();
    std::span<Pixel> Pixels() const { return _pixels; }
    /// Makes room for more pixels after those it has, which stay as they are, though perhaps somewhere else.
    void Grow(std::size_t pixels);

private:
    std::span<Pixel> _pixels;
};

/// The size of one level of a device's copy, and where it starts when all are kept one after another.
struct PageLevel {
    int width = 0, height = 0;
    std::size_t start = 0;
};

/// Of a device's copy of a texture, the full level first; without mipmaps, only that one.
std::vector<PageLevel> PageLevels(const Texture& texture, bool halved, bool withMipmaps);
std::size_t PixelsIn(const std::vector<PageLevel>& levels);
/// Each pixel of `into` becomes the mean of a square of four: pixels 2x and 2x + 1 of both rows.
void Halve(std::span<const Pixel> lower, std::span<const Pixel> upper, std::span<Pixel> into);
/// Fills each level after the first from the one above it, by the mean of each square of four.
void MakeMipmaps(std::span<Pixel> pixels, const std::vector<PageLevel>& levels);
/// The full level as a device takes it (premultiplied, and halved if so asked) at the start of pixels enough for
/// all the levels; empty when the rows stop short.
PageBuffer PackRows(const Texture::FileRows& rows, int sourceWidth, bool halved, const std::vector<PageLevel>& levels);

/// A page read from its file beside the main thread, and what a finger can touch of its texture (as
/// Texture::OpacityMeter measures it).
struct PageRead {
    PageBuffer pixels;  // empty when the file could not be read
    std::vector<bool> opaque;
};

/// Each page that the passes draw, in the order of their calls, with how near the middle of its pass's view it comes.
std::vector<PageNear> PagesNear(std::span<const RenderPass> passes);

/// A picture drawn by a device, in straight alpha again as a texture's pixels have it.
void Unpremultiply(std::span<Pixel> pixels);

/// Turns rows, the top one first, into what a device takes: premultiplied, and halved if so asked.
class RowPacker {
public:
    RowPacker(int sourceWidth, bool halved)
        : _halved(halved), _pair{std::vector<Pixel>(sourceWidth), std::vector<Pixel>(sourceWidth)} {}

    /// True when row sourceY / Step() of `into` is finished.
    bool Add(int sourceY, std::span<const Pixel> row, std::span<Pixel> into);
    int Step() const { return _halved ? 2 : 1; }

private:
    bool _halved;
    std::array<std::vector<Pixel>, 2> _pair;
};

/// A device's copies of textures: made at first use, and freed when their texture dies or memory runs short.
/// One that has only been drawn small is kept at half its size, which is all that drawing would read of it.
/// Pages may be read ahead on worker threads; drawing one that is on its way waits for it. What a copy is on the
/// device is the device's own affair.
class PageCopies {
public:
    PageCopies() = default;
    virtual ~PageCopies() = default;
    PageCopies(const PageCopies&) = delete;
    PageCopies& operator=(const PageCopies&) = delete;

    /// Notes what the frame will draw, so that none of it is freed to make room for the rest, and makes it ready.
    void BeginFrame(std::span<const RenderPass> passes);
    void EndFrame();
    /// Frees the copies that were not used since the last call, and forgets the pages being read ahead.
    void FreeUnused();
    /// Has the pages of these passes that it holds no copy of read on worker threads, those `needed` now first.
    /// Pages that only may come into view replace those of the last such call; of those, a copy that has only its
    /// full level and would be drawn small there has its mipmaps made on a worker thread too.
    void Prefetch(std::span<const RenderPass> passes, bool needed);
    /// The same as for passes that are not needed now and would draw these pages.
    void PrefetchNear(std::span<const PageNear> pages);

protected:
    /// What the device holds of a copy; freed with it.
    struct Held {
        virtual ~Held() = default;
    };

    struct Copy {
        std::weak_ptr<Texture> source;
        std::unique_ptr<Held> held;
        std::size_t bytes = 0;
        int version = -1;
        bool isHalved = false;
        bool hasMipmaps = false;
        std::uint64_t lastFrame = 0;
        std::uint64_t number = 0;  // of the copies made, so that work begun for one is not given to the next
    };

    /// Makes or completes the copy of a page.
    Copy& Prepare(const Batch::Page& page);
    const Copy* Find(const Batch::Page& page) const;

    /// The device's copy of a texture, premultiplied and halved if so asked: from `read` unless it is empty (its full
    /// level, and the mipmaps too when it holds all of `levels`), or else from the texture itself.
    virtual std::unique_ptr<Held> Make(const Texture& texture, bool halved, PageBuffer read,
                                       const std::vector<PageLevel>& levels) = 0;
    /// Gives a copy of only its full level the rest of `levels`.
    virtual void AddMipmaps(Held& held, const std::vector<PageLevel>& levels) = 0;
    /// A job that makes all of `levels` of a copy of only its full level, as AddMipmaps would, on another thread
    /// while the copy is drawn; empty where the device cannot hand its pixels out so.
    virtual std::function<PageBuffer()> MipmapsMaker(const Held& held, const std::vector<PageLevel>& levels) {
        return {};
    }
    /// Gives a copy of only its full level the levels that its maker made.
    virtual void TakeMipmaps(Held& held, PageBuffer pixels, const std::vector<PageLevel>& levels) {}

private:
    /// The reading of a page, done by whichever comes to it first: a worker thread, or drawing that wants the page
    /// before any worker has begun it.
    struct ReadJob;
    /// A page read ahead, premultiplied and halved if so asked, as the device takes it, and with mipmaps if wanted.
    struct Reading {
        std::weak_ptr<Texture> source;
        Texture::FileRows rows;  // until its turn comes
        bool halved = false;
        bool withMipmaps = false;  // until it starts
        std::size_t bytes = 0;     // once started
        std::uint64_t lastWanted = 0;
        int version = 0;      // of the texture whose file is read
        bool needed = false;  // by a frame, and not only near the view
        std::shared_ptr<ReadJob> job;
        std::uint64_t frameStarted = 0;
        std::future<PageRead> pixels;
    };

    /// Marks the copies of these pages drawn in this frame, so that none is freed to make room for others.
    void KeepForThisFrame(std::span<const RenderPass> passes);
    /// Has these pages read, in their order (see Prefetch).
    void Ask(std::span<const Batch::Page> pages, bool needed);
    void KeepWithinBudget();
    bool HasCopy(const Batch::Page& page) const;
    bool WouldHalve(const Batch::Page& page) const;
    void StartReads();
    PageBuffer TakeReading(const TexturePtr& texture, bool halved);
    void StartMipmaps(const Batch::Page& page);
    /// What was made for this copy beside the main thread, or empty.
    PageBuffer TakeMipmapping(const Texture* texture, const Copy& copy);

    std::unordered_map<const Texture*, Copy> _copies;
    std::unordered_map<const Texture*, Reading> _readings;
    std::deque<const Texture*> _queue;  // readings that wait for their turn, the most wanted first
    /// Mipmaps being made for a copy that may soon be drawn small, until a look round no longer finds it so.
    struct Mipmapping {
        std::uint64_t copy = 0;  // its number
        std::uint64_t lastWanted = 0;
        std::future<PageBuffer> pixels;
    };
    std::unordered_map<const Texture*, Mipmapping> _mipmappings;
    std::uint64_t _copiesMade = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _frameOfLastFree = 0;
};

}  // namespace engine
