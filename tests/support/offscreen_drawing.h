#pragma once

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/render/gles/gles_target.h"
#include "engine/render/page_copies.h"
#include "engine/render/soft/soft_draw.h"

namespace engine {

/// An OpenGL ES 3 context on SDL's offscreen driver, which needs no display: current from Open to Close.
class OffscreenContext {
public:
    void Open() {
        ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        _window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL);
        _context = SDL_GL_CreateContext(_window);
        ASSERT_TRUE(_context) << SDL_GetError();
    }

    void Close() {
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        _context = nullptr;
        _window = nullptr;
        SDL_VideoQuit();
    }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

/// A texture's pixels as both devices keep a copy that is not halved: premultiplied, and with its mipmaps if it is
/// drawn small.
struct DevicePage {
    DevicePage(const Texture& texture, bool withMipmaps) {
        const std::vector<PageLevel> sizes = PageLevels(texture, false, withMipmaps);
        pixels = PageBuffer(PixelsIn(sizes));
        RowPacker packer(texture.Width(), false);
        const auto width = static_cast<std::size_t>(texture.Width());
        for (int y = 0; y < texture.Height(); ++y) {
            packer.Add(y, texture.Pixels().subspan(y * width, width), pixels.Pixels().subspan(y * width, width));
        }
        MakeMipmaps(pixels.Pixels(), sizes);
        for (const PageLevel& level : sizes) {
            page.levels.push_back({level.width, level.height, pixels.Pixels().data() + level.start});
        }
    }

    PageBuffer pixels;
    soft::Page page;
};

}  // namespace engine
