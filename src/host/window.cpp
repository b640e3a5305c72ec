#include "host/window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace host {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{320, 180};
constexpr int OFFSCREEN_SIDE = 16;  // pictures are drawn into textures, so the surface itself may be tiny
constexpr int ICON_SIDE = 128;
constexpr std::string_view ICON_SVG =
#include "window_icon.inc"
    ;

void SetIcon(SDL_Window* window) {
    SDL_RWops* drawing = SDL_RWFromConstMem(ICON_SVG.data(), ICON_SVG.size());
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(drawing, ICON_SIDE, ICON_SIDE)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(drawing);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
void StartDisplay() {
    const std::runtime_error noDisplay("There is no display to open the game's window on.");
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw noDisplay;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw noDisplay;
}

std::runtime_error NoGraphics() {
    return std::runtime_error(
        fmt::format("The game needs OpenGL ES 3, which this computer lacks ({}).", SDL_GetError()));
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, bool fullscreen) {
    StartDisplay();
    std::unique_ptr<Window> window(new Window);
    window->Create(width, height,
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window->_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    SetIcon(window->_window);
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoGraphics();
    std::unique_ptr<Window> window(new Window);
    window->Create(OFFSCREEN_SIDE, OFFSCREEN_SIDE, SDL_WINDOW_HIDDEN);
    return window;
}

void Window::Create(int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow("Velvetpaw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) throw NoGraphics();
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

engine::Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    return engine::Vec2(x, points.y - y) * engine::Vec2(PixelSize()) / engine::Vec2(glm::max(points, 1));
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

void Window::ToggleFullscreen() {
    const bool isFullscreen = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace host
