#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Surface;
struct SDL_Window;

namespace engine {
class RenderDevice;
namespace soft {
struct Target;
}
}  // namespace engine

namespace host {

/// A surface that the game draws on: a window on the desktop, or an invisible one that needs no display. Its frames
/// are drawn either by OpenGL ES 3, whose context is then current, or by the processor into memory.
class Window {
public:
    enum class Frames { OpenGl, InMemory };

    /// Throws a sentence for the player when there is no display. Where no OpenGL ES 3 context can be had, a window
    /// for OpenGL is opened for frames in memory instead (WhyInMemory says why).
    static std::unique_ptr<Window> Open(int width, int height, bool fullscreen, Frames frames = Frames::OpenGl);
    /// For OpenGL only: throws a sentence for the player when there is none.
    static std::unique_ptr<Window> OpenOffscreen();

    Window(const Window&) = delete;
    ~Window();

    /// In real pixels, of which a high-density screen has several to a point.
    glm::ivec2 PixelSize() const;
    /// From points below the top left, as the mouse reports them, to the engine's screen pixels.
    engine::Vec2 ToScreen(int x, int y) const;
    bool IsMinimised() const;

    Frames DrawnBy() const { return _context ? Frames::OpenGl : Frames::InMemory; }
    /// What draws OpenGL's pixels, as the context names it; empty for a window of frames in memory.
    std::string Renderer() const;
    /// Why a window opened for OpenGL has frames in memory from the start: what stopped OpenGL ES 3.
    const std::optional<std::string>& WhyInMemory() const { return _whyInMemory; }
    /// Ends the OpenGL context: from now on the window shows frames drawn in memory.
    void DropOpenGl();

    /// Copies a frame drawn in memory into the window, for Present to show. Its rows go from the bottom; if it is
    /// not the window's size (the window was resized meanwhile), it is shown from the bottom left, as far as both
    /// reach.
    void Show(const engine::soft::Target& frame);
    /// The same in parts, so that threads can copy shares of the rows side by side: BeginShow makes the window's
    /// surface ready (false if it cannot take the frame), ShowRows copies rows `first` to `end` - 1 of the frame, and
    /// EndShow once all are in.
    bool BeginShow(const engine::soft::Target& frame);
    void ShowRows(const engine::soft::Target& frame, int first, int end) const;
    void EndShow();

    void ToggleFullscreen();
    void Present();

private:
    Window() = default;
    void Create(int width, int height, unsigned flags, Frames frames);
    bool CreateForOpenGl(int width, int height, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<std::string> _whyInMemory;
    bool _failedToShow = false;       // said once
    SDL_Surface* _showing = nullptr;  // between BeginShow and EndShow
};

/// The device that draws the window's frames, as engine::ChooseDrawing picks it: where that is in memory and the window
/// still has its OpenGL context, the window drops it. A window that could have no OpenGL ES 3 context draws in memory,
/// as the log says once, unless VELVETPAW_DRAWING=gl asks for OpenGL: then this throws a sentence for the player.
std::unique_ptr<engine::RenderDevice> MakeDeviceFor(Window& window);

}  // namespace host
