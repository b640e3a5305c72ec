#pragma once

#include <functional>
#include <memory>

#include "engine/render/render_device.h"
#include "engine/render/soft/soft_draw.h"

namespace engine {

namespace soft {

/// Copies rows [first, end) of a frame (from the bottom) into the window. The threads that draw a frame call it side
/// by side, each for the rows of a band that it has just drawn, while they are still in its cache.
using RowsShown = std::function<void(const Target& frame, int first, int end)>;

/// How a window shows the frames drawn in memory: `begin` is called before each frame is drawn, and gives what
/// copies its rows (empty: nothing is shown of this one); `end`, once every row has been copied.
struct Showing {
    std::function<RowsShown(const Target& frame)> begin;
    std::function<void()> end;
};

}  // namespace soft

/// Draws passes in memory, on a thread for each core that the process may use, and hands each frame's rows to the
/// window as they are drawn (`show` may be empty, where nothing is shown). Needs no graphics device.
std::unique_ptr<RenderDevice> MakeSoftDevice(soft::Showing show);

}  // namespace engine
