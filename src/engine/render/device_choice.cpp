/*
 * Picks between OpenGL and drawing in memory, by VELVETPAW_DRAWING first and otherwise by the
 * current OpenGL renderer's name and the processor's instructions, then makes that device, falling
 * back to OpenGL when the host cannot show frames drawn in memory.
 */
#include "engine/render/device_choice.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/render/soft/soft_device.h"

namespace engine {
namespace {

bool IsSoftwareRenderer(std::string_view renderer) {
    // Details such as a version may follow these names, so only the start is compared.
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") ||
           renderer.starts_with("Software Rasterizer");
}

}  // namespace

Drawing ChooseDrawing(const char* asked, std::string_view renderer, bool drawsWidely) {
    if (asked && std::string_view(asked) == "soft") return Drawing::InMemory;
    if (asked && std::string_view(asked) == "gl") return Drawing::OpenGl;
    if (asked && *asked) Log::Warning("VELVETPAW_DRAWING is \"soft\" or \"gl\", not \"{}\"", asked);
    // Where OpenGL itself draws on the processor, drawing in memory is the faster, but not one pixel at a time.
    return drawsWidely && IsSoftwareRenderer(renderer) ? Drawing::InMemory : Drawing::OpenGl;
}

std::unique_ptr<RenderDevice> MakeChosenDevice(std::function<void(const soft::Target&)> show) {
    // This is null when the query fails, as without a current context. The empty name passed on
    // then matches no software renderer, so OpenGL is picked unless memory was asked for.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const Drawing drawing = ChooseDrawing(std::getenv("VELVETPAW_DRAWING"), renderer ? renderer : "");
    if (drawing == Drawing::InMemory && show) return MakeSoftDevice(std::move(show));
    if (drawing == Drawing::InMemory) Log::Warning("Frames drawn in memory cannot be shown here, so OpenGL draws them");
    return MakeGlesDevice();
}

}  // namespace engine
