#pragma once

#include <GLES3/gl3.h>

#include <deque>
#include <future>
#include <unordered_map>

#include "engine/render/render_device.h"

namespace engine {

/// The device's copies of textures: made at first use, and freed when their texture dies or memory runs short.
/// One that has only been drawn small is kept at half its size, which is all that drawing would read of it.
/// Pages may be read ahead on worker threads; drawing one that is on its way waits for it.
class GlesTextures {
public:
    GlesTextures() = default;
    ~GlesTextures();
    GlesTextures(const GlesTextures&) = delete;
    GlesTextures& operator=(const GlesTextures&) = delete;

    /// Notes what the frame will draw, so that none of it is freed to make room for the rest.
    void BeginFrame(std::span<const RenderPass> passes);
    void Bind(const Batch::Page& page, int unit);
    /// What a draw that reads the page's copy depends on: whether its sides are powers of two, and its mipmaps.
    int KindOf(const Batch::Page& page) const;
    void EndFrame();
    /// Frees the copies that were not bound since the last call, and forgets the pages being read ahead.
    void FreeUnused();
    /// Has the pages of these passes that it holds no copy of read on worker threads, those `needed` now first.
    /// Pages that only may come into view replace those of the last such call.
    void Prefetch(std::span<const RenderPass> passes, bool needed);

    /// Pixels on memory pages of their own, which go back to the system when freed, whichever thread made them.
    class Buffer {
    public:
        Buffer() = default;
        explicit Buffer(std::size_t pixels);
        Buffer(Buffer&& other) noexcept : _pixels(std::exchange(other._pixels, {})) {}
        Buffer& operator=(Buffer&& other) noexcept {
            std::swap(_pixels, other._pixels);
            return *this;
        }
        ~Buffer();
        std::span<Pixel> Pixels() const { return _pixels; }

    private:
        std::span<Pixel> _pixels;
    };

private:
    struct Copy {
        std::weak_ptr<Texture> source;
        GLuint name = 0;
        std::size_t bytes = 0;
        int version = -1;
        bool isHalved = false;
        bool hasMipmaps = false;
        std::uint64_t lastFrame = 0;
    };

    /// A page read ahead, premultiplied and halved if so asked, as the device takes it, and with mipmaps if wanted.
    struct Reading {
        std::weak_ptr<Texture> source;
        Texture::FileRows rows;  // until its turn comes
        bool halved = false;
        bool withMipmaps = false;  // until it starts
        std::size_t bytes = 0;     // once started
        std::uint64_t lastWanted = 0;
        std::future<Buffer> pixels;  // empty when the file could not be read
    };

    /// Makes or completes the copy of a page, bound to the active unit if it does.
    Copy& Prepare(const Batch::Page& page);
    template <class Predicate>
    void FreeIf(Predicate isUnwanted);
    void KeepWithinBudget();
    bool HasCopy(const Batch::Page& page) const;
    bool WouldHalve(const Batch::Page& page) const;
    void StartReads();
    Buffer TakeReading(const TexturePtr& texture, bool halved);

    std::unordered_map<const Texture*, Copy> _copies;
    std::unordered_map<const Texture*, Reading> _readings;
    std::deque<const Texture*> _queue;  // readings that wait for their turn, the most wanted first
    std::uint64_t _frame = 0;
    std::uint64_t _frameOfLastFree = 0;
};

}  // namespace engine
