#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

namespace host {

/// A surface with a current OpenGL ES 3 context: a window on the desktop, or an invisible one that needs no display.
class Window {
public:
    // Both throw a sentence for the player when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(int width, int height, bool fullscreen);
    static std::unique_ptr<Window> OpenOffscreen();

    Window(const Window&) = delete;
    ~Window();

    /// In real pixels, of which a high-density screen has several to a point.
    glm::ivec2 PixelSize() const;
    /// From points below the top left, as the mouse reports them, to the engine's screen pixels.
    engine::Vec2 ToScreen(int x, int y) const;
    bool IsMinimised() const;

    void ToggleFullscreen();
    void Present();

private:
    Window() = default;
    void Create(int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace host
