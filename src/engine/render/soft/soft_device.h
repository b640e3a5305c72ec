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

}  // namespace engine
