#pragma once

#include <functional>
#include <memory>

#include "engine/render/render_device.h"

namespace engine {

class Camera;

/// Draws the scene. Without a device the game runs all the same.
namespace Graphics {

/// Says how to make the device, for this run of the engine. It is called when something is first drawn, so it may
/// make the context too; it may give null. The device is destroyed when the engine stops, or by the next call.
void InstallDevice(std::function<std::unique_ptr<RenderDevice>()> makeDevice);

/// Draws every camera into the window, at the size of Screen, and gives the number of draw calls. The host swaps.
int DrawFrame();

struct Screenshot {
    TexturePtr texture;  // null without a device
    int drawCalls = 0;
};

/// Draws the same into a texture. The size of the context's own surface does not matter.
Screenshot CaptureFrame();

/// What one camera sees of a world rectangle; null without a device.
TexturePtr CaptureView(const Camera& camera, const Rect& view, int width, int height);

/// The fragments that drawing the frame shades (see RenderDevice::CountShaded); 0 without a device. Slow: for
/// measuring.
std::int64_t CountShadedFragments();

/// The draw calls that the frame would take. This needs no device.
int CountDrawCalls();

}  // namespace Graphics
}  // namespace engine
