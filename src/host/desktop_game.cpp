#include "host/desktop_game.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/device_choice.h"
#include "engine/render/graphics.h"
#include "host/frame_pacer.h"
#include "services/platform/device.h"

namespace host {
namespace {

using namespace engine;

std::optional<Key> GameKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        default: return std::nullopt;
    }
}

}  // namespace

// The renderer is known only once the window has a context, so the window is opened for OpenGL unless drawing in
// memory is asked for, and drops its context when the renderer turns out to be the processor (or opens without one
// where there is no OpenGL ES 3). Drawing with OpenGL then costs no more than it did; drawing in memory only spends the
// making of a context at launch (60 to 70 ms with a software renderer), which asking for it saves.
DesktopGame::DesktopGame(const DesktopOptions& options) : _run(options.run) {
    const char* asked = SDL_getenv("VELVETPAW_DRAWING");
    const bool isAskedInMemory = ChooseDrawing(asked, "") == Drawing::InMemory;
    _window = Window::Open(options.run.engine.width, options.run.engine.height, options.fullscreen,
                           isAskedInMemory ? Window::Frames::InMemory : Window::Frames::OpenGl);
    FitScreenToWindow();
    // Made now rather than in the first frame, so that a context that cannot build the shaders stops the launch, before
    // the sound device opens.
    auto device = std::make_shared<std::unique_ptr<RenderDevice>>(MakeDeviceFor(*_window));
    if (!options.mute) Audio::InstallDevice(OpenSystemAudioDevice);
    Zelva::Device::InstallBrowser([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("No browser opened: {}", SDL_GetError());
    });
    _run.Begin([device] { return std::move(*device); });
}

void DesktopGame::Play() {
    FramePacer pacer(FramePacer::Clock::now());
    while (!Application::IsQuitRequested()) {
        std::this_thread::sleep_until(pacer.Due());
        TakeEvents();
        if (pacer.BeginUpdate(FramePacer::Clock::now()) && !_window->IsMinimised()) {
            _run.Update([] { Graphics::DrawFrame(); });
            _window->Present();
        } else {
            _run.Update();
        }
    }
}

void DesktopGame::TakeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    FitScreenToWindow();
}

// SDL reports the first finger on a touch screen as the mouse, and SIGINT and SIGTERM as a request to quit.
void DesktopGame::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto feed = event.button.state == SDL_PRESSED ? InputFeed::FingerDown : InputFeed::FingerUp;
                feed(_window->ToScreen(event.button.x, event.button.y));
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                (event.button.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(Key::RightMouseButton);
            }
            break;
        case SDL_MOUSEMOTION: InputFeed::FingerMove(_window->ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: InputFeed::Text(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _run.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _run.SetFocus(false);
            break;
        default: break;
    }
}

void DesktopGame::HandleKey(const SDL_KeyboardEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_F11 && pressed && !event.repeat) _window->ToggleFullscreen();

    const std::optional<Key> key = GameKey(event.keysym.sym);
    if (!key || (event.repeat && key != Key::Backspace)) return;
    if (!pressed || event.repeat) InputFeed::KeyUp(*key);  // a held Backspace goes on erasing
    if (pressed) InputFeed::KeyDown(*key);
}

void DesktopGame::FitScreenToWindow() {
    const glm::ivec2 size = _window->PixelSize();
    if (size.x != Screen::Width() || size.y != Screen::Height()) Screen::Resize(size.x, size.y);
}

}  // namespace host
