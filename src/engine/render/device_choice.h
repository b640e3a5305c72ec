#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/render_device.h"
#include "engine/render/soft/soft_span.h"

namespace engine {

namespace soft {
struct Target;
}

/// How the game draws its frames.
enum class Drawing { OpenGl, InMemory };

/// What VELVETPAW_DRAWING asks for ("soft" or "gl"; none is null), given what the OpenGL context names as its
/// renderer. Anything else is reported, and taken as not asked. Unasked, the game will draw in memory where OpenGL
/// itself draws on the processor, if that has the wide instructions that drawing in memory needs to be the faster;
/// for now it draws with OpenGL.
Drawing ChooseDrawing(const char* asked, std::string_view renderer, bool drawsWidely = soft::DrawsWidely());

/// The device that the game draws with, as ChooseDrawing picks it for the OpenGL ES 3 context that is current.
/// `show` puts a frame drawn in memory on the host's surface. Without it the host cannot show such frames, and
/// OpenGL draws (reported, if drawing in memory was asked for).
std::unique_ptr<RenderDevice> MakeChosenDevice(std::function<void(const soft::Target&)> show);

}  // namespace engine
