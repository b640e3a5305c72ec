#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/engine.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/texture.h"
#include "support/child_process.h"

using namespace engine;
using Words = std::vector<std::string>;

namespace {

constexpr int DESKTOP_WIDTH = 1024;
constexpr int DESKTOP_HEIGHT = 640;

/// How the game is started, and the X server that it is shown on.
struct Launch {
    std::string scene = "EngineDemo";
    Words variables;    // beside the display's
    Words serverFlags;  // such as leaving out an extension
};

/// The real game in a real window, on an X server of its own.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const Launch& launch = {}) : _server(ServerCommand(launch.serverFlags)) {
        Eventually([&] { return _server.Output().ends_with('\n'); });
        _display = fmt::format("DISPLAY=:{}", std::stoi(_server.Output()));
        Words command{"env", "-i", _display, "ALSOFT_DRIVERS=none"};
        command.insert(command.end(), launch.variables.begin(), launch.variables.end());
        command.insert(command.end(), {ExecutableFolder() / "velvetpaw", "--scene", launch.scene, "--size", "640x360",
                                       "--data-dir", folder / "data"});
        game.emplace(command);
    }

    void SetUp() override {
        Eventually([&] { return IsDrawnAt(512, 320) || game->HasEnded(); });  // a game that stopped draws nothing
        ASSERT_TRUE(IsDrawnAt(512, 320)) << game->Errors();
    }

    /// Sends a command to the game's window, which is "%1".
    void Xdotool(const Words& words) {
        Words command = {"env", _display, "xdotool", "search", "--name", "Velvetpaw"};
        command.insert(command.end(), words.begin(), words.end());
        ChildProcess xdotool(command);
        ASSERT_EQ(xdotool.Wait(), 0) << xdotool.Errors();
    }

    std::string ScreenFile() const { return ReadWholeFile(folder / "Xvfb_screen0"); }

    /// The server keeps its screen in a file: a header, a colour table, and rows of blue, green, red and a spare byte.
    TexturePtr Desktop() const {
        const std::string file = ScreenFile();
        const char* bytes = file.data() + file.size() - DESKTOP_WIDTH * DESKTOP_HEIGHT * 4;
        const TexturePtr picture = Texture::Create(DESKTOP_WIDTH, DESKTOP_HEIGHT);
        const std::span<Pixel> pixels = picture->EditPixels();
        for (int y = DESKTOP_HEIGHT - 1; y >= 0; --y) {
            for (int x = 0; x < DESKTOP_WIDTH; ++x, bytes += 4) {
                pixels[y * DESKTOP_WIDTH + x] = {uint8_t(bytes[2]), uint8_t(bytes[1]), uint8_t(bytes[0]), 255};
            }
        }
        return picture;
    }

    bool IsDrawnAt(int x, int y) const { return Desktop()->GetPixel(x, DESKTOP_HEIGHT - 1 - y) != Color::Black(); }

    void Shot(const char* name) const {
        if (!std::getenv("VELVETPAW_SHOTS")) return;
        const auto shots = ExecutableFolder().parent_path() / "shots/WindowTest";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(Desktop()->WritePng(shots / name));
    }

    /// Resizes the window, finds the gift with a click on the button in its lower right corner, and quits.
    void PlayResizedAndQuit(const std::string& shot) {
        Xdotool({"windowmove", "%1", "0", "0", "windowsize", "%1", "1024", "576"});
        ASSERT_TRUE(Eventually([&] { return IsDrawnAt(1020, 4) && IsDrawnAt(1020, 572); }));

        Xdotool({"mousemove", "952", "504", "click", "1"});
        ASSERT_TRUE(Eventually([&] { return game->Errors().find("found a gift") != std::string::npos; }))
            << game->Errors();
        const std::string beforeTheFind = ScreenFile();  // the gift is found while a frame is made, so shoot the next
        ASSERT_TRUE(Eventually([&] { return ScreenFile() != beforeTheFind; }));
        Shot(shot.c_str());

        game->Signal(SIGTERM);
        EXPECT_EQ(game->Wait(), 0);
        EXPECT_EQ(game->Errors().find("[error]"), std::string::npos) << game->Errors();
        EXPECT_EQ(PrefStore(folder / "data").Read(), (PrefMap{{"engine_demo_gifts_found", 1}}));
    }

    TemporaryFolder folder;

private:
    Words ServerCommand(const Words& flags) const {
        Words command = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder.Path()};
        command.insert(command.end(), {"-screen", "0", fmt::format("{}x{}x24", DESKTOP_WIDTH, DESKTOP_HEIGHT)});
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }

    ChildProcess _server;
    std::string _display;

protected:
    std::optional<ChildProcess> game;  // declared last: it must end before its server
};

TEST_F(WindowTest, AClickInTheResizedWindowPlaysTheGameAndSigtermKeepsTheResult) { PlayResizedAndQuit("found.png"); }

TEST_F(WindowTest, EscapeIsTheBackKey) {
    Xdotool({"windowfocus", "--sync", "%1"});
    Xdotool({"key", "--window", "0", "Escape"});
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
}

TEST_F(WindowTest, SigintEndsTheGameInGoodOrder) {
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
}

/// A server without GLX has no OpenGL at all; an older graphics chip offers only OpenGL ES 2 (and GL 2.1), as this
/// software renderer does when told to. The game then draws in memory, and says why once.
struct WithoutOpenGlEs3Case {
    const char* name;
    Launch launch;
};
void PrintTo(const WithoutOpenGlEs3Case& server, std::ostream* to) { *to << server.name; }

class WithoutOpenGlEs3 : public WindowTest, public testing::WithParamInterface<WithoutOpenGlEs3Case> {
protected:
    WithoutOpenGlEs3() : WindowTest(GetParam().launch) {}
};

TEST_P(WithoutOpenGlEs3, TheGameDrawsInMemoryAndPlays) {
    PlayResizedAndQuit(fmt::format("{}.png", GetParam().name));
    const std::string log = game->Errors();
    const std::string said = "[info] Drawing frames in memory, as there is no OpenGL ES 3 here";
    EXPECT_THAT(log, testing::HasSubstr(said + " ("));
    EXPECT_EQ(log.find(said), log.rfind(said)) << log;
}

INSTANTIATE_TEST_SUITE_P(Servers, WithoutOpenGlEs3,
                         testing::Values(WithoutOpenGlEs3Case{"NoGlx", {.serverFlags = {"-extension", "GLX"}}},
                                         WithoutOpenGlEs3Case{"OpenGlEs2Only",
                                                              {.variables = {"MESA_GLES_VERSION_OVERRIDE=2.0",
                                                                             "MESA_GL_VERSION_OVERRIDE=2.1"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Each demo scene opens in the window, is drawn and logs no error.
class DemoWindow : public WindowTest, public testing::WithParamInterface<const char*> {
protected:
    DemoWindow() : WindowTest({.scene = GetParam()}) {}
};

TEST_P(DemoWindow, OpensAndLogsNoError) {
    Shot(fmt::format("{}.png", GetParam()).c_str());
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_EQ(game->Errors().find("[error]"), std::string::npos) << game->Errors();
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoWindow,
                         testing::Values("PopupDemo", "SoundDemo", "ServerDemo", "LocalizeDemo", "PluginDemo",
                                         "SheetTool", "InputDemo", "BackKeyDemo", "SampleScene1", "SampleScene2",
                                         "SampleScene3", "FocusTest1", "FocusTest2", "LibraryDemo", "BehavioursDemo",
                                         "EngineDemo", "CrowdDemo"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
