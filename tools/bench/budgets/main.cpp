// Measures the game against its budgets, and prints the tables of docs/performance.md. Start it with tools/bench/run.
//
//   velvetpaw-budgets INSTALLED_FOLDER [PART] [--size WxH]
//     PART: only that place, "changes" or "launch"; the window and the X server are 1280x720 unless --size says

#include <GLES3/gl3.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "data/game_data.h"
#include "engine/render/soft/soft_span.h"
#include "floor.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "host/command_line.h"
#include "host/window.h"
#include "journeys/mini_game_steps.h"
#include "journeys/world_steps.h"
#include "measuring_driver.h"
#include "meters.h"
#include "minigames/frame/game_scene.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace Tuvani::Velvetpaw;

constexpr int SCENE_CHANGES = 200;
constexpr int LAUNCHES = 5;

/// A world, or a mini game.
struct Place {
    const char* name;
    const char* scene;
    GAME_TYPE game = GAME_TYPE::none;
};

// The names are both what PART accepts and what the tables print. The order matters as well: scene
// changes go through the list from top to bottom, round after round.
constexpr Place PLACES[] = {
    {"house", GameData::ContentSelectInsideScene},
    {"garden", GameData::ContentSelectOutsideScene},
    {"run", GameData::RunGameScene, GAME_TYPE::run},
    {"jump", GameData::JumpGameScene, GAME_TYPE::jump},
    {"food", GameData::FoodGameScene, GAME_TYPE::food},
    {"trampoline", GameData::TrampolineGameScene, GAME_TYPE::trampoline},
    {"rhythm", GameData::RhythmGameScene, GAME_TYPE::rhythm},
    {"motion", GameData::MotionGameScene, GAME_TYPE::motion},
};

/// An X server without a screen, which becomes this program's display. It keeps its picture in a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 size) : _size(size) {
        // With -displayfd 1 the server writes the number of its display and a newline to its
        // output once it is ready. Waiting for the newline makes sure that the number is complete:
        // "99" and a newline become ":99".
        if (!Eventually([&] { return _server.Output().ends_with('\n'); })) throw std::runtime_error("Xvfb failed.");
        setenv("DISPLAY", fmt::format(":{}", std::stoi(_server.Output())).c_str(), true);
        // Otherwise a window library that prefers Wayland could open its window on the desktop's
        // own session instead of this server.
        unsetenv("WAYLAND_DISPLAY");
    }

    bool IsBlackInTheMiddle() const {
        std::ifstream picture(_folder / "Xvfb_screen0", std::ios::binary);
        // Counts back from the end, at four bytes a pixel, so the length of the header before the
        // pixels doesn't matter. Half the picture back is the start of the middle row, and half a
        // row forward is its centre: for 1280x720 that is 4 * (460800 - 640) = 1840640 bytes
        // before the end.
        picture.seekg(-4 * (_size.x * _size.y / 2 - _size.x / 2), std::ios::end);
        return picture.get() == 0;
    }

    glm::ivec2 Size() const { return _size; }

private:
    glm::ivec2 _size;
    // The folder comes before the server, whose command line needs its path. In destruction the
    // order is reversed, so the server goes before the folder that it writes to.
    TemporaryFolder _folder;
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.Path(),
                          "-screen", "0", fmt::format("{}x{}x24", _size.x, _size.y)}};
};

/// From starting the installed game until its window shows something; the median of a few launches.
double SecondsToFirstFrame(const VirtualDisplay& display, const fs::path& installed) {
    constexpr double LONGEST_WAIT = 20'000;
    // All launches share this folder, so only the first one starts with it empty.
    const TemporaryFolder dataFolder;
    std::vector<double> seconds;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        // The window of the launch before may still be in the picture. Starting the clock with it
        // there would end the wait below at once.
        Eventually([&] { return display.IsBlackInTheMiddle(); });
        const double start = meters::WallClock();
        ChildProcess game({installed / "bin/velvetpaw", "--data-dir", dataFolder.Path(), "--size",
                           fmt::format("{}x{}", display.Size().x, display.Size().y)});
        while (display.IsBlackInTheMiddle()) {
            if (meters::WallClock() - start > LONGEST_WAIT) throw std::runtime_error("No frame: " + game.Errors());
            // Looking every 2 ms bounds the resolution of the figure, which is small against a
            // budget of 500 ms. The clock runs in milliseconds, so the longest wait is 20 seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        seconds.push_back((meters::WallClock() - start) / 1000);
        game.Signal(SIGTERM);
        game.Wait();
    }
    return meters::Percentile(seconds, 50);
}

double MibIn(const fs::path& folder) {
    double bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // symlink_status doesn't follow links, so a library that is installed with links to it
        // counts once, by its real file.
        if (fs::is_regular_file(entry.symlink_status())) bytes += entry.file_size();
    }
    return bytes / (1 << 20);
}

/// Scrolls from end to end, so that pictures come into view which have not been drawn yet.
PlayFigures MeasureWorld(host::Window& window, const Place& place) {
    constexpr float BEYOND_THE_END = 100;
    MeasuringDriver driver(window);
    SavedState::EverythingOwned().StoreIn(driver);
    driver.Launch(place.scene);
    driver.WaitSeconds(10);
    // Starts the measurement at one end, so that the first scroll in it crosses the whole place.
    world_steps::ScrollTo(driver, -BEYOND_THE_END);
    const auto scrollToAndFro = [&] {
        // This never returns by itself: Measure ends it with an exception thrown from within a
        // frame.
        for (float end = BEYOND_THE_END;; end = -end) world_steps::ScrollTo(driver, end);
    };
    return driver.Measure(scrollToAndFro, 0);
}

/// The bot plays the same late level twice: unseen, to learn how long it lasts, and then for a stretch of its last
/// half.
PlayFigures MeasureGame(host::Window& window, const Place& place) {
    constexpr int WINS = 9;
    const auto launch = [&](MeasuringDriver& driver) {
        MiniGames::LaunchInto(driver, SavedState::EverythingOwned().Game(place.game, WINS), place.game);
    };
    const auto play = MiniGameBot::Of(place.game).playUntilWon;
    int frames = 0;
    {
        MeasuringDriver rehearsal(window);
        launch(rehearsal);
        play(rehearsal);
        frames = rehearsal.Frame();
    }
    MeasuringDriver driver(window);
    launch(driver);
    // A rehearsal that ends at frame 6000 leaves 3000 frames to run unseen after the launch,
    // before anything is drawn or timed.
    return driver.Measure([&] { play(driver); }, frames / 2);
}

struct ChangeFigures {
    std::map<std::string, std::vector<double>> work;  ///< of each change into a place, in milliseconds
    std::vector<double> memory;                       ///< after each round of the places
    double peakMemory = 0;
};

/// The work of a change is the main thread's time in all of its updates and in the new scene's first picture.
ChangeFigures MeasureSceneChanges(host::Window& window) {
    meters::ResetPeakMemory();
    MeasuringDriver driver(window);
    // Begins in the last of PLACES, so the first round enters the house from the same scene as
    // every later round does.
    MiniGames::LaunchInto(driver, SavedState::EverythingOwned(), GAME_TYPE::motion);
    driver.UseDevices();
    // The first picture after the devices appear is drawn here, outside the timed changes.
    driver.DrawFrame();

    ChangeFigures figures;
    // Whole rounds only: 200 changes over 8 places make 25. SCENE_CHANGES has to stay a multiple
    // of the number of places, because the tables print it as the number of changes made.
    for (size_t round = 0; round < SCENE_CHANGES / std::size(PLACES); ++round) {
        for (const Place& place : PLACES) {
            // A mini game's scene gets its game and cat before the clock starts, so this
            // preparation isn't part of the change's work.
            if (place.game != GAME_TYPE::none) {
                GameScene::GameInfoData().Init(place.game, GameData::ContentSelectInsideScene);
                GameScene::GameInfoData().PlayCatType = CAT_TYPE::strawberry;
            }
            const double start = meters::ThreadClock();
            DSceneLoadManager::Instance()->SceneLoad(place.scene, false, ScreenEffectType::Fade);
            driver.WaitForScene(place.scene);
            driver.DrawFrame();
            figures.work[place.name].push_back(meters::ThreadClock() - start);
        }
        // Checked after each round, outside the timings, so that a failing scene stops the run
        // before more figures are gathered.
        driver.RequireNoErrors();
        figures.memory.push_back(meters::Memory());
    }
    figures.peakMemory = meters::PeakMemory();
    return figures;
}

void PrintPlay(host::Window& window, const Place& place, const Timing& floor) {
    // The peak belongs to the whole process, so it starts afresh here, or one place would inherit
    // that of the place before.
    meters::ResetPeakMemory();
    const PlayFigures play = place.game == GAME_TYPE::none ? MeasureWorld(window, place) : MeasureGame(window, place);
    // All threads' processor time over the frames drawn, against the floor of the screens that they shaded.
    const double frameWork = 1000 * play.cores / play.framesPerSecond;
    fmt::print(
        "| {} | {:.1f} | {:.2f} | {:.2f} | {:.1f} ms / {:.1f} | {:.2f} / {:.2f} ms | {} | {:.0f} MiB | {:.0f} ms |\n",
        place.name, play.framesPerSecond, play.cores, play.shadedScreens, frameWork,
        frameWork / (floor.median * play.shadedScreens), play.meanUpdate, play.slowUpdate, play.drawCalls,
        play.peakMemory, play.longestFrame);
}

void PrintChanges(const ChangeFigures& changes) {
    for (const Place& place : PLACES) {
        // The vector is in order of visits: its front is the first change into the place, which
        // the median of all 25 would hide.
        const std::vector<double>& work = changes.work.at(place.name);
        fmt::print("| real work in a scene change: {}, first / median | 250 ms | {:.0f} / {:.0f} ms |\n", place.name,
                   work.front(), meters::Percentile(work, 50));
    }
    fmt::print("| peak memory in {} scene changes | 300 MiB | {:.0f} MiB |\n", SCENE_CHANGES, changes.peakMemory);
    // An index of rounds: the memory after the third, which is after 3 * 8 = 24 changes, stands
    // against that after all 200. It needs at least three rounds, or at() throws.
    const size_t settled = 2;
    fmt::print("| memory after {} / {} scene changes | no growth | {:.0f} / {:.0f} MiB |\n",
               (settled + 1) * std::size(PLACES), SCENE_CHANGES, changes.memory.at(settled), changes.memory.back());
}

void PrintTables(const fs::path& installed, std::string_view only, glm::ivec2 size) {
    const auto wants = [&](std::string_view part) { return only.empty() || only == part; };
    const bool isPlace = std::ranges::any_of(PLACES, [&](const Place& place) { return place.name == only; });
    // Without a PART, `wants` accepts everything, so only a name that is no place, nor "changes"
    // or "launch", ends here. It does so before a server or a window is started.
    if (!wants("changes") && !wants("launch") && !isPlace) throw std::runtime_error(fmt::format("No part {}.", only));
    setenv("ALSOFT_DRIVERS", "null", true);  // sound is decoded and mixed, and goes nowhere
    // Has to come before any window, as its constructor points DISPLAY at the new server for this
    // process and the games that it launches.
    const VirtualDisplay display(size);
    // The launches are timed before this program opens a window of its own, which would be in the
    // picture that they watch.
    const double firstFrame = wants("launch") ? SecondsToFirstFrame(display, installed) : 0;
    const auto window = host::Window::Open(size.x, size.y, false);
    // A window without OpenGL ES 3 has no context to name a renderer.
    const std::string renderer = window->Renderer();
    fmt::print("Drawn by {} under Xvfb, at {} x {}.\n", renderer.empty() ? "no OpenGL" : renderer, size.x, size.y);
    const Timing floor = MeasureFloor(size.x, size.y);
    const Timing plainCall = MeasurePlainCall(size.x, size.y);
    fmt::print(
        "The floor, one plain layer of {} x {} blended over another in memory on the first core, {}: {:.2f} ms "
        "(quartiles "
        "{:.2f} to {:.2f}); a call of one colour over all of it {:.2f} ms ({:.2f} to {:.2f}).\n\n",
        size.x, size.y, engine::soft::DrawsWidely() ? "eight pixels at a time" : "one pixel at a time", floor.median,
        floor.lowQuartile, floor.highQuartile, plainCall.median, plainCall.lowQuartile, plainCall.highQuartile);

    fmt::print(
        "| in play | frames a second | cores | pixels shaded a frame, in screens "
        "| processor time a frame / against the floor | update, mean / 99th percentile "
        "| draw calls | peak memory | longest frame |\n|---|---|---|---|---|---|---|---|---|\n"
        "| **budget** | 60 | under 4 | | | 1 / 3 ms | 60 | 300 MiB | |\n");
    for (const Place& place : PLACES) {
        // A PART that names a place prints just its row; "changes" and "launch" match no place and
        // leave this table empty.
        if (wants(place.name)) PrintPlay(*window, place, floor);
    }

    fmt::print("\n| figure | budget | measured |\n|---|---|---|\n");
    if (wants("launch")) {
        fmt::print("| first frame after launch | 0.5 s | {:.2f} s |\n", firstFrame);
        fmt::print("| installed size | 100 MiB | {:.0f} MiB |\n", MibIn(installed));
    }
    if (wants("changes")) PrintChanges(MeasureSceneChanges(*window));
}

}  // namespace

int main(int argc, char** argv) {
    return host::ReportingFailure([&] {
        if (argc < 2) throw std::runtime_error("Start this with tools/bench/run.");
        std::string only;
        glm::ivec2 size{1280, 720};
        for (int i = 2; i < argc; ++i) {
            // Any argument but --size is taken as the PART, and the last one wins. After --size,
            // `i` moves on to the value, so that it isn't read as a PART too.
            if (std::string_view(argv[i]) != "--size") {
                only = argv[i];
            } else if (++i < argc) {
                size = host::ParseScreenSize(argv[i]);
            } else {
                throw std::runtime_error("--size takes a size such as 1280x720.");
            }
        }
        PrintTables(argv[1], only, size);
    });
}
