#include "host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/device_choice.h"
#include "engine/render/soft/soft_device.h"
#include "engine/render/soft/soft_draw.h"
#include "engine/render/soft/soft_span.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

std::runtime_error NoGraphics(std::string_view why) {
    return std::runtime_error(fmt::format("The game needs OpenGL ES 3, which this computer lacks ({}).", why));
}

/// On X11, SDL would otherwise show a window's surface through a texture of its own renderer: with OpenGL drawn by
/// the processor, that took 9 to 12 ms a frame, against under 1 ms for handing the pixels to the server.
void ShowSurfacesPlainly() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

using engine::Pixel;

/// A row as it is, for a window whose pixels are red, green, blue and alpha (or a spare byte) in memory.
void CopyRow(const Pixel* from, int width, std::uint8_t* to) { std::memcpy(to, from, sizeof(Pixel) * width); }

/// A row with red and blue swapped, for a window whose pixels are blue, green, red and alpha (or a spare byte).
void SwapRow(const Pixel* from, int width, std::uint8_t* to) {
    for (int x = 0; x < width; ++x, to += 4) {
        to[0] = from[x].b;
        to[1] = from[x].g;
        to[2] = from[x].r;
        to[3] = from[x].a;
    }
}

#if defined(__x86_64__)
/// The same, eight pixels at a time: a 1280 x 720 frame in 0.5 to 0.65 ms instead of 1.5 to 1.7.
__attribute__((target("avx2"))) void SwapRowAvx2(const Pixel* from, int width, std::uint8_t* to) {
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                          2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + 4 * x), _mm256_shuffle_epi8(pixels, swap));
    }
    SwapRow(from + x, width - x, to + 4 * x);
}
#endif

using RowCopy = void (*)(const Pixel* from, int width, std::uint8_t* to);

/// How a row of a frame becomes a row of a surface in this format; null when SDL must convert it.
RowCopy RowCopyInto(Uint32 format) {
    constexpr bool littleEndian = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    const Uint32 redFirstSpare = littleEndian ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
    const Uint32 blueFirstSpare = littleEndian ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRX8888;
    if (format == SDL_PIXELFORMAT_RGBA32 || format == redFirstSpare) return CopyRow;
    if (format != SDL_PIXELFORMAT_BGRA32 && format != blueFirstSpare) return nullptr;
#if defined(__x86_64__)
    if (engine::soft::DrawsWidely()) return SwapRowAvx2;  // as drawing does, so VELVETPAW_SPANS=narrow narrows both
#endif
    return SwapRow;
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, bool fullscreen, Frames frames) {
    StartDisplay();
    std::unique_ptr<Window> window(new Window);
    window->Create(width, height,
                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
                   frames);
    SDL_SetWindowMinimumSize(window->_window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    SetIcon(window->_window);
    if (window->_context) SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoGraphics(SDL_GetError());
    std::unique_ptr<Window> window(new Window);
    window->Create(OFFSCREEN_SIDE, OFFSCREEN_SIDE, SDL_WINDOW_HIDDEN, Frames::OpenGl);
    // The driver's surface shows nothing, so it has nothing to gain from frames in memory.
    if (!window->_context) throw NoGraphics(*window->_whyInMemory);
    return window;
}

void Window::Create(int width, int height, unsigned flags, Frames frames) {
    if (frames == Frames::OpenGl && CreateForOpenGl(width, height, flags)) return;
    ShowSurfacesPlainly();
    _window = SDL_CreateWindow("Velvetpaw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window) throw std::runtime_error(fmt::format("The game's window did not open ({}).", SDL_GetError()));
}

// An X server without GLX has no OpenGL at all, and an older graphics chip may offer only OpenGL ES 2: the window is
// then opened again without OpenGL, for frames drawn in memory.
bool Window::CreateForOpenGl(int width, int height, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    _window = SDL_CreateWindow("Velvetpaw", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (_context) return true;
    _whyInMemory = SDL_GetError();
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    return false;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    if (_context) {
        SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    } else {
        SDL_GetWindowSizeInPixels(_window, &size.x, &size.y);
    }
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

std::string Window::Renderer() const {
    const GLubyte* name = _context ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Window::DropOpenGl() {
    if (!_context) return;
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_GL_DeleteContext(_context);
    _context = nullptr;
    ShowSurfacesPlainly();
}

void Window::Show(const engine::soft::Target& frame) {
    if (!BeginShow(frame)) return;
    ShowRows(frame, 0, frame.height);
    EndShow();
}

bool Window::BeginShow(const engine::soft::Target& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) {
        if (!std::exchange(_failedToShow, true)) engine::Log::Error("The window shows no frame: {}", SDL_GetError());
        return false;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    _showing = surface;
    return true;
}

void Window::ShowRows(const engine::soft::Target& frame, int first, int end) const {
    SDL_Surface* surface = _showing;
    if (!surface) return;
    const int width = std::min(frame.width, surface->w);
    const int height = std::min(frame.height, surface->h);
    const RowCopy copy = RowCopyInto(surface->format->format);
    for (int y = std::max(first, 0); y < std::min(end, height); ++y) {
        const Pixel* from = frame.color.data() + static_cast<std::size_t>(y) * frame.width;
        auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
        if (copy) {
            copy(from, width, to);
        } else {
            SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, from, width * 4, surface->format->format, to,
                              surface->pitch);
        }
    }
}

void Window::EndShow() {
    SDL_Surface* surface = std::exchange(_showing, nullptr);
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void Window::Present() {
    if (_context) {
        SDL_GL_SwapWindow(_window);
    } else {
        SDL_UpdateWindowSurface(_window);
    }
}

std::unique_ptr<engine::RenderDevice> MakeDeviceFor(Window& window) {
    using namespace engine;
    const char* asked = SDL_getenv("VELVETPAW_DRAWING");
    if (window.DrawnBy() == Window::Frames::OpenGl) {
        const std::string renderer = window.Renderer();
        if (ChooseDrawing(asked, renderer) == Drawing::InMemory) {
            Log::Info("Drawing frames in memory rather than with OpenGL ({})", renderer);
            window.DropOpenGl();
        }
    } else if (window.WhyInMemory()) {
        if (asked && std::string_view(asked) == "gl") throw NoGraphics(*window.WhyInMemory());
        Log::Info("Drawing frames in memory, as there is no OpenGL ES 3 here ({})", *window.WhyInMemory());
    }
    if (window.DrawnBy() == Window::Frames::OpenGl) return MakeGlesDevice();
    return MakeSoftDeviceFor({
        .begin = [&window](const soft::Target& frame) { return window.BeginShow(frame); },
        .copyRows = [&window](const soft::Target& frame, int first, int end) { window.ShowRows(frame, first, end); },
        .end = [&window] { window.EndShow(); },
    });
}

}  // namespace host
