#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/command_line.h"
#include "host/game_run.h"
#include "host/window.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {
class RenderDevice;
}

namespace host {

/// How the environment's VELVETPAW_DRAWING asks the game to draw: "soft" in memory, "gles" with OpenGL, and unset or
/// empty leaves it to the window. Throws a sentence for the player on any other value.
enum class DrawingAsked { Either, OpenGl, InMemory };
DrawingAsked DrawingAskedBy(const char* variable);

/// Whether an OpenGL renderer of this name draws with the processor, so that drawing in memory is faster.
bool IsDrawnByProcessor(std::string_view renderer);

/// Makes a device that draws each frame in memory and hands it to `show`.
using SoftDeviceMaker =
    std::function<std::unique_ptr<engine::RenderDevice>(std::function<void(const engine::soft::Target& frame)> show)>;

/// The game in a window on the desktop.
class DesktopGame {
public:
    /// Throws a sentence for the player if the game cannot run. Without a maker of a soft device, it always draws with
    /// OpenGL.
    explicit DesktopGame(const DesktopOptions& options, const SoftDeviceMaker& makeSoftDevice = {});

    /// Returns when the game asks to end, the window is closed, or SIGINT or SIGTERM arrives.
    void Play();

private:
    void TakeEvents();
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void FitScreenToWindow();

    std::unique_ptr<Window> _window;  // declared first: its context must outlive the run's device
    GameRun _run;
};

}  // namespace host
