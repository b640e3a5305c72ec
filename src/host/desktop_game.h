#pragma once

#include <memory>

#include "host/command_line.h"
#include "host/game_run.h"
#include "host/window.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace host {

/// The game in a window on the desktop.
class DesktopGame {
public:
    /// Throws a sentence for the player if the game cannot run. It draws as ChooseDrawing picks.
    explicit DesktopGame(const DesktopOptions& options);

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
