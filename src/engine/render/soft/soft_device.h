#pragma once

#include <functional>
#include <memory>

#include "engine/render/render_device.h"
#include "engine/render/soft/soft_draw.h"

namespace engine {

/// Draws passes in memory, on a thread for each core that the process may use, and hands each frame for the window
/// to `show` (which may be empty, where nothing is shown). Needs no graphics device.
std::unique_ptr<RenderDevice> MakeSoftDevice(std::function<void(const soft::Target&)> show);

}  // namespace engine
