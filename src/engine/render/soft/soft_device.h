#pragma once

#include <functional>
#include <memory>

#include "engine/render/render_device.h"
#include "engine/render/soft/soft_draw.h"

namespace engine {

namespace soft {

/// How many threads are to draw the window's next frames, of `least` to `most`, when `threads` drew the last ones in
/// a mean wall time of `meanMilliseconds` each: one more when they took over 10 ms, one fewer when they would still
/// take under 7 ms without one, else as many.
int DrawingThreads(int threads, int least, int most, double meanMilliseconds);

}  // namespace soft

/// Draws passes in memory, on a thread for each core that the process may use, and hands each frame for the window
/// to `show` (which may be empty, where nothing is shown). Needs no graphics device.
std::unique_ptr<RenderDevice> MakeSoftDevice(std::function<void(const soft::Target&)> show);

/// How a window takes each frame a share of its rows at a time, so that the threads that drew it copy it too.
struct SoftWindow {
    /// Makes the window ready for the frame; false when it cannot take it now.
    std::function<bool(const soft::Target& frame)> begin;
    /// Copies the frame's rows from `first` to `end` - 1; called on any of the drawing threads, for each row once.
    std::function<void(const soft::Target& frame, int first, int end)> copyRows;
    /// Once all the rows are in.
    std::function<void()> end;
};
/// The same, with the frame shared out so.
std::unique_ptr<RenderDevice> MakeSoftDeviceFor(SoftWindow window);

}  // namespace engine
