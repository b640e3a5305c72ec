/*
 * Checks on a real X server that frames drawn in memory reach the screen in the right colours, the
 * right way up and cut off at the window's edge. Start launches the server and points SDL at it,
 * so it must come before Window::Open. The server keeps its screen in a file, which Screen reads
 * back and ExpectShown compares with the frame, pixel by pixel. The depth given to Start also
 * decides how Screen decodes that file and how Kept rounds the expected colours.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/render/soft/soft_draw.h"
#include "host/desktop_game.h"
#include "host/window.h"
#include "support/child_process.h"

using engine::Pixel;
using engine::soft::Target;
using host::Window;

namespace {

constexpr int SCREEN_WIDTH = 320;  // the smallest window, which then fills the screen
constexpr int SCREEN_HEIGHT = 180;

// Each channel changes at its own rate along x and y, so a picture that is flipped, shifted or has
// its channels swapped does not match. Values above 255 wrap around.
Pixel PatternAt(int x, int y) {
    return {std::uint8_t(x * 7 + y), std::uint8_t(y * 3 + x), std::uint8_t(x ^ (y * 5)), 255};
}

Target Frame(int width, int height, std::optional<Pixel> fill = {}) {
    Target frame(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) frame.color[y * width + x] = fill.value_or(PatternAt(x, y));
    }
    return frame;
}

/// A window that fills the screen of an X server of its own, which keeps that screen in a file.
class FramesInMemory : public testing::Test {
protected:
    void Start(int depth, bool hasGlx = true) {
        std::vector<std::string> command = {"Xvfb",   "-displayfd",   "1",       "-nolisten", "tcp", "-noreset",
                                            "-fbdir", _folder.Path(), "-screen", "0"};
        command.push_back(fmt::format("{}x{}x{}", SCREEN_WIDTH, SCREEN_HEIGHT, depth));
        if (!hasGlx) command.insert(command.end(), {"-extension", "GLX"});
        // When a test starts several servers in turn, emplace destroys the earlier one first; they
        // share the folder and the name of the screen file.
        _server.emplace(command);
        // With -displayfd 1 the server picks a free display number and prints it when it is ready
        // for clients. The newline shows that the number is complete.
        ASSERT_TRUE(Eventually([&] { return _server->Output().ends_with('\n'); })) << _server->Errors();
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server->Output())).c_str(), true);
        unsetenv("WAYLAND_DISPLAY");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        _depth = depth;
    }

    /// The screen's pixels from the top left.
    std::vector<Pixel> Screen() const {
        const std::string file = ReadWholeFile(_folder / "Xvfb_screen0");
        const int bytes = _depth == 16 ? 2 : 4;
        // The pixels are the last part of the file, so counting back from its end skips whatever
        // comes before them. At depth 24 they take 320 x 180 x 4 = 230,400 bytes.
        const char* at = file.data() + file.size() - SCREEN_WIDTH * SCREEN_HEIGHT * bytes;
        std::vector<Pixel> pixels(SCREEN_WIDTH * SCREEN_HEIGHT);
        for (Pixel& pixel : pixels) {
            if (bytes == 4) {
                pixel = {std::uint8_t(at[2]), std::uint8_t(at[1]), std::uint8_t(at[0]), 255};
            } else {
                // The low byte comes first. The casts keep a byte above 127 from turning negative
                // and spilling ones into the upper bits.
                const unsigned rgb565 = std::uint8_t(at[0]) | std::uint8_t(at[1]) << 8;
                // The lost low bits come back as zeros, so full red, 31 of 31, becomes 248, which
                // is also what Kept makes of 255.
                pixel = {std::uint8_t(rgb565 >> 11 << 3), std::uint8_t((rgb565 >> 5 & 63) << 2),
                         std::uint8_t(rgb565 << 3), 255};
            }
            at += bytes;
        }
        return pixels;
    }

    /// What the screen's depth keeps of a colour.
    Pixel Kept(Pixel pixel) const {
        if (_depth == 16)
            return {std::uint8_t(pixel.r & ~7), std::uint8_t(pixel.g & ~3), std::uint8_t(pixel.b & ~7), 255};
        return pixel;
    }

    /// Shows a frame of one colour, then this one, and checks every pixel of the screen: the frame from its bottom
    /// left as far as both reach, and the colour before it elsewhere.
    void ExpectShown(Window& window, const Target& frame) {
        // A known colour goes on the whole screen first; otherwise nothing could be said about the
        // pixels that a smaller frame leaves alone.
        const Pixel before{10, 200, 30, 255};
        window.Show(Frame(SCREEN_WIDTH, SCREEN_HEIGHT, before));
        window.Present();
        window.Show(frame);
        window.Present();
        const std::vector<Pixel> screen = Screen();
        int wrong = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                // Screen rows count from the top and frame rows from the bottom. With a frame 170
                // high, screen row 10 shows frame row 169, and rows 0 to 9 keep the earlier
                // colour.
                const int fromBottom = SCREEN_HEIGHT - 1 - y;
                const bool drawn = x < frame.width && fromBottom < frame.height;
                const Pixel expected = Kept(drawn ? frame.color[fromBottom * frame.width + x] : before);
                // The first three wrong pixels are described, but the count runs on to the last
                // one.
                if (screen[y * SCREEN_WIDTH + x] != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << ", " << y << " from the top, of a frame of " << frame.width << " x "
                                  << frame.height << " on a screen of depth " << _depth;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }

private:
    TemporaryFolder _folder;
    std::optional<ChildProcess> _server;
    int _depth = 0;
};

TEST_F(FramesInMemory, AreShownRowsFromTheBottomInTheScreensOwnOrderOfChannels) {
    const struct {
        int depth;
        bool openedForOpenGl;  // then its context is dropped, or without GLX, it opens plainly
        bool hasGlx = true;
    } cases[] = {{24, false}, {24, true}, {16, false}, {24, true, false}};
    for (const auto& [depth, openedForOpenGl, hasGlx] : cases) {
        Start(depth, hasGlx);
        const auto window = Window::Open(SCREEN_WIDTH, SCREEN_HEIGHT, false,
                                         openedForOpenGl ? Window::Frames::OpenGl : Window::Frames::InMemory);
        if (openedForOpenGl && hasGlx) {
            ASSERT_EQ(window->DrawnBy(), Window::Frames::OpenGl);
            ASSERT_THAT(window->Renderer(), testing::Not(testing::IsEmpty()));
            window->DropOpenGl();
        }
        // A reason is given when OpenGL was asked for and could not be had, not when it was
        // dropped later or never wanted.
        EXPECT_EQ(window->WhyInMemory().has_value(), !hasGlx);
        EXPECT_EQ(window->DrawnBy(), Window::Frames::InMemory);
        EXPECT_EQ(window->Renderer(), "");
        EXPECT_EQ(window->PixelSize(), glm::ivec2(SCREEN_WIDTH, SCREEN_HEIGHT));
        ExpectShown(*window, Frame(SCREEN_WIDTH, SCREEN_HEIGHT));
    }
}

// A frame drawn before the window was resized is not the window's size.
TEST_F(FramesInMemory, OfAnotherSizeAreShownAsFarAsTheyReachTheWindow) {
    Start(24);
    const auto window = Window::Open(SCREEN_WIDTH, SCREEN_HEIGHT, false, Window::Frames::InMemory);
    // These are smaller, larger, narrower but taller, and a single pixel. Where the widths differ,
    // taking the row length from the window instead of the frame would shear the picture.
    for (const glm::ivec2& size :
         {glm::ivec2(317, 170), glm::ivec2(400, 200), glm::ivec2(300, 240), glm::ivec2(1, 1)}) {
        ExpectShown(*window, Frame(size.x, size.y));
    }
}

}  // namespace
