#include "engine/render/soft/soft_device.h"

#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/render/soft/soft_shading.h"
#include "engine/render/soft/soft_textures.h"

namespace engine::soft {
namespace {

/// A frame's rows cost unevenly, so each thread takes one band after another until none is left. For the tour's
/// frames, with one band for each thread, the slowest thread took 8% longer than an even share on two threads, 36%
/// on four and 47% on eight; with eight bands for each, 1.5%, 3% and 6%. Each band sets up the calls once more, so a
/// frame has as many bands as the threads that draw it need: cut for four while two drew it, the house at 1280 x 720
/// on the whole machine took 16.1 to 18.1 ms of processor time a frame, against 16.0 to 16.3 ms.
constexpr int BANDS_PER_THREAD = 8;
/// Each band sets up every call again.
constexpr int LEAST_ROWS_A_BAND = 8;
/// Threads beyond these cost more processor time (waking them, and every band setting up its calls) than they save:
/// drawing the house on 15 cores took a tenth to a sixth less with 4 or 6 threads than with 15, and a frame is still
/// drawn in a few milliseconds.
constexpr int MOST_THREADS = 4;
/// Yet each thread beyond two costs processor time too: drawing the house and the garden on the whole machine took
/// 15.0 to 15.4 ms of processor time a frame on two threads against 17.6 to 19.1 ms on four, in 7.7 to 8.1 ms of wall
/// time against 5.1 to 5.9 (frames taken by turns in one run). So the window's frames are drawn by as few threads as
/// draw them well within a frame's time, chosen anew every half second from the bands' mean wall time.
constexpr int LEAST_THREADS = 2;
constexpr int FRAMES_A_CHOICE = 30;
/// One more thread draws when the bands take more than 10 ms (of the 16.7 of a frame at 60 a second, besides the
/// update, the passes and showing the frame), and one fewer when they would still take under 9 ms without it. That
/// guess shares their time out evenly, which is more than they take on fewer threads, so it does not swing back. With
/// 7 ms, the house at 1280 x 720 on the whole machine stayed on three threads until the 120th frame, where two then
/// drew its bands in 6.3 to 7.8 ms.
constexpr double SLOW_MILLISECONDS = 10;
constexpr double QUICK_MILLISECONDS = 9;
/// The window's copy of a frame is cut into a few shares for each thread, as rows take unevenly long to copy.
constexpr int COPY_SHARES_A_THREAD = 2;

/// The cores that the process may run on (`taskset` gives it fewer).
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

/// Threads of the device's own, which draw bands beside the calling thread.
class BandThreads {
public:
    explicit BandThreads(int threads) {
        for (int i = 0; i < threads; ++i) _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    /// Runs `draw` for each band from 0 to count - 1, on whichever of the calling thread and at most `helpers` of
    /// the pool is free, and returns once all are done.
    void Run(int count, int helpers, const std::function<void(int band)>& draw) {
        Job job{.draw = &draw, .count = count, .left = count, .mostHelpers = helpers};
        {
            const std::scoped_lock lock(_mutex);
            _job = &job;
            ++_jobNumber;
        }
        if (helpers >= std::ssize(_threads)) {
            _wake.notify_all();
        } else {
            for (int i = 0; i < helpers; ++i) _wake.notify_one();
        }
        Take(job);
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return job.left == 0 && job.helpers == 0; });
        _job = nullptr;
    }

private:
    struct Job {
        const std::function<void(int)>* draw = nullptr;
        int count = 0;
        std::atomic<int> next = 0;
        std::atomic<int> left = 0;
        int mostHelpers = 0;
        int helpers = 0;  // threads of the pool that work on it, under the lock
    };

    void Take(Job& job) {
        for (int band = job.next++; band < job.count; band = job.next++) {
            (*job.draw)(band);
            if (--job.left == 0) {
                const std::scoped_lock lock(_mutex);
                _done.notify_all();
            }
        }
    }

    void Serve(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [&] { return _job && _jobNumber != seen; })) {
            seen = _jobNumber;
            Job& job = *_job;
            if (job.helpers >= job.mostHelpers) continue;
            ++job.helpers;
            lock.unlock();
            Take(job);
            lock.lock();
            if (--job.helpers == 0) _done.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    Job* _job = nullptr;  // while Run runs
    std::uint64_t _jobNumber = 0;
    std::vector<std::jthread> _threads;  // last, so that they stop first
};

/// One thing that every band does, in the frame's order.
struct Step {
    enum class Kind { Clear, ClearStencil, ClearDepth, Draw, Count } kind;
    Rect viewport;
    Color color;
    Call call;
};

/// Gives the page of a texture that a material reads, whole.
using PageFinder = std::function<const Page&(const TexturePtr&)>;

/// What the batch's material does to its pixels, with its values and textures looked up: empty when it draws
/// plainly, and none when its shader has no twin in code.
std::optional<Shading> ShadingOf(const RenderPass& pass, const Batch& batch, const PageFinder& pageOf) {
    const Shader* shader = batch.material ? batch.material->GetShader() : nullptr;
    if (!shader) return Shading();
    if (!shader->twin) return std::nullopt;
    return ShadingFor(*batch.material, ShadingContext::Of(pass, pageOf));
}

/// Every texel of the white picture is white, so a batch of it alone needs no reads: plain colours, fades,
/// gradients and the wiping of masks. A shader may read more than its colour, so it is given the page.
bool IsPlain(const Batch& batch) {
    const bool isWhite = batch.pages.size() == 1 && batch.pages[0].texture == Picture::White().Data().texture;
    return isWhite && !(batch.material && batch.material->GetShader());
}

/// Draws passes into memory, in bands of rows that threads fill side by side. Each band runs all the frame's
/// clears and calls in order, and touches its own rows alone.
class SoftDevice : public RenderDevice {
public:
    explicit SoftDevice(SoftWindow window)
        : _show(std::move(window)),
          _drawingThreads(std::min(UsableCores(), MOST_THREADS)),
          _threads(_drawingThreads - 1),
          _windowThreads(_drawingThreads) {}

    void DrawToWindow(std::span<const RenderPass> passes) override {
        if (!_window || _window->width != Screen::Width() || _window->height != Screen::Height()) {
            _window.emplace(Screen::Width(), Screen::Height());
        }
        DrawPasses(passes, *_window);
        Show(*_window);
    }

    TexturePtr DrawToTexture(std::span<const RenderPass> passes, int width, int height) override {
        Target target(width, height);
        DrawPasses(passes, target);
        TexturePtr texture = Texture::Create(width, height);
        std::ranges::copy(target.color, texture->EditPixels().begin());
        Unpremultiply(texture->EditPixels());
        return texture;
    }

    std::int64_t CountShaded(std::span<const RenderPass> passes, int width, int height) override {
        Target target(width, height);
        std::vector<std::uint8_t> counts(target.color.size());
        DrawOnly(passes, target, counts);
        _textures.Release();

        std::int64_t fragments = 0;
        bool isFull = false;
        for (const std::uint8_t count : counts) {
            fragments += count;
            isFull |= count == 255;
        }
        if (isFull) Log::Error("A pixel was drawn 255 times or more, so the count of fragments may be too low");
        return fragments;
    }

    void FreeUnusedTextures() override { _textures.FreeUnused(); }
    void Prefetch(std::span<const RenderPass> passes, bool needed) override { _textures.Prefetch(passes, needed); }
    void PrefetchNear(std::span<const PageNear> pages) override { _textures.PrefetchNear(pages); }

private:
    void DrawPasses(std::span<const RenderPass> passes, Target& target) {
        _textures.BeginFrame(passes);
        DrawOnly(passes, target);
        _textures.EndFrame();
    }

    /// The frame's clears and draws, with its pages ready. Counting into `counts` clears only the stencil.
    void DrawOnly(std::span<const RenderPass> passes, Target& target, std::span<std::uint8_t> counts = {}) {
        const bool isCounting = !counts.empty();
        _steps.clear();
        _pieces.clear();
        if (!isCounting)
            _steps.push_back({.kind = Step::Kind::Clear,
                              .viewport = {{0, 0}, Vec2(target.width, target.height)},
                              .color = {0, 0, 0, 1}});
        // Every mask wipes its own bit, so the stencil is cleared once, and only when it is needed.
        const auto hasMask = [](const RenderPass& pass) {
            return std::ranges::any_of(pass.batches,
                                       [](const Batch& batch) { return batch.stencil != StencilState{}; });
        };
        if (std::ranges::any_of(passes, hasMask)) _steps.push_back({.kind = Step::Kind::ClearStencil});
        for (const RenderPass& pass : passes) {
            if (pass.clear && !isCounting) {
                _steps.push_back({.kind = Step::Kind::Clear, .viewport = pass.viewport, .color = *pass.clear});
            }
            const std::vector<Drawn> order = DrawingOrder(pass);
            if (std::ranges::any_of(order, &Drawn::writesDepth)) {
                _steps.push_back({.kind = Step::Kind::ClearDepth, .viewport = pass.viewport});
            }
            // Made ready in the batches' order, and then taken in the order of drawing.
            _calls.clear();
            for (const Batch& batch : pass.batches) _calls.push_back(CallFor(pass, batch));
            for (const Drawn& drawn : order) {
                Call call = _calls[drawn.batch];
                call.pieces = _pieces.emplace_back(PiecesOf(pass, pass.batches[drawn.batch]));
                call.testsDepth = drawn.testsDepth;
                call.writesDepth = drawn.writesDepth;
                call.isBackwards = drawn.isBackwards;
                _steps.push_back({.kind = isCounting ? Step::Kind::Count : Step::Kind::Draw, .call = call});
            }
        }

        const bool isWindow = _window && &target == &*_window;
        const int threads = isWindow ? _windowThreads : _drawingThreads;
        const int bands = std::clamp(target.height / LEAST_ROWS_A_BAND, 1, threads * BANDS_PER_THREAD);
        const auto start = std::chrono::steady_clock::now();
        _threads.Run(bands, threads - 1, [&](int index) {
            const Band band{target.height * index / bands, target.height * (index + 1) / bands};
            for (const Step& step : _steps) Take(step, target, band, counts);
        });
        if (isWindow) ChooseWindowThreads(std::chrono::steady_clock::now() - start);
    }

    /// The threads that drew the frame copy it into the window, each a share of its rows.
    void Show(const Target& frame) {
        if (!_show.begin || !_show.begin(frame)) return;
        if (_show.copyRows) {
            const int shares = std::clamp(frame.height, 1, _windowThreads * COPY_SHARES_A_THREAD);
            _threads.Run(shares, _windowThreads - 1, [&](int share) {
                _show.copyRows(frame, frame.height * share / shares, frame.height * (share + 1) / shares);
            });
        }
        if (_show.end) _show.end();
    }

    void ChooseWindowThreads(std::chrono::steady_clock::duration drawing) {
        _windowDrawing += drawing;
        if (++_windowFrames < FRAMES_A_CHOICE) return;
        const double mean = std::chrono::duration<double, std::milli>(_windowDrawing).count() / _windowFrames;
        _windowThreads =
            DrawingThreads(_windowThreads, std::min(LEAST_THREADS, _drawingThreads), _drawingThreads, mean);
        _windowDrawing = {};
        _windowFrames = 0;
    }

    void Take(const Step& step, Target& target, Band band, std::span<std::uint8_t> counts) const {
        switch (step.kind) {
            case Step::Kind::Clear: Clear(target, step.viewport, step.color, band); break;
            case Step::Kind::ClearStencil: ClearStencil(target, band); break;
            case Step::Kind::ClearDepth: ClearDepth(target, step.viewport, band); break;
            case Step::Kind::Draw: Draw(target, step.call, band); break;
            case Step::Kind::Count: Count(target, step.call, band, counts); break;
        }
    }

    /// The batch's pages, and then the textures of its material, made ready in the order that the OpenGL device
    /// binds them, so that both keep the same copies.
    Call CallFor(const RenderPass& pass, const Batch& batch) {
        Call call{.pass = &pass, .batch = &batch, .isPlain = IsPlain(batch)};
        for (std::size_t page = 0; page < batch.pages.size(); ++page)
            call.pages[page] = &_textures.PageOf(batch.pages[page]);
        const std::optional<Shading> shading = ShadingOf(pass, batch, [this](const TexturePtr& texture) -> const Page& {
            return _textures.PageOf({.texture = texture ? texture : Picture::White().Data().texture, .sharp = true});
        });
        if (shading) {
            call.shading = *shading;
        } else if (_unshaded.insert(batch.material->GetShader()).second) {
            Log::Error("The {} shader cannot be drawn without a graphics device, so its pictures are drawn plainly",
                       batch.material->GetShader()->name);
        }
        return call;
    }

    SoftWindow _show;
    int _drawingThreads;  // at most
    BandThreads _threads;
    int _windowThreads;  // that draw the window's frames now
    std::chrono::steady_clock::duration _windowDrawing{};
    int _windowFrames = 0;  // since they were chosen
    SoftTextures _textures;
    std::optional<Target> _window;
    std::vector<Step> _steps;                // of the frame being drawn
    std::vector<Call> _calls;                // of the pass being set up
    std::deque<std::vector<Piece>> _pieces;  // of the frame's calls
    std::set<const Shader*> _unshaded;       // reported
};

}  // namespace

int DrawingThreads(int threads, int least, int most, double meanMilliseconds) {
    if (meanMilliseconds > SLOW_MILLISECONDS && threads < most) return threads + 1;
    if (threads > least && meanMilliseconds * threads / (threads - 1) < QUICK_MILLISECONDS) return threads - 1;
    return threads;
}

}  // namespace engine::soft

namespace engine {

std::unique_ptr<RenderDevice> MakeSoftDevice(std::function<void(const soft::Target&)> show) {
    if (!show) return MakeSoftDeviceFor(SoftWindow{});
    return MakeSoftDeviceFor(SoftWindow{.begin = [show = std::move(show)](const soft::Target& frame) {
        show(frame);
        return false;
    }});
}

std::unique_ptr<RenderDevice> MakeSoftDeviceFor(SoftWindow window) {
    return std::make_unique<soft::SoftDevice>(std::move(window));
}

}  // namespace engine
