/*
 * Drives the game frame by frame for the bench. RunFrame passes each update to an exchangeable
 * function, and plain updates run while there is none. DrawFrame and Measure put their own
 * function there, let the game's steps run on top of it, and take it out again. Measure goes from
 * unseen frames through drawn but untimed ones to paced ones, and subtracts from its totals the
 * cost of the frames whose fragments it counts.
 */
#include "measuring_driver.h"

#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "host/frame_pacer.h"
#include "host/window.h"
#include "meters.h"

namespace {

using namespace engine;
using host::FramePacer;

/// These read the pictures on screen, which a scene change does in real play.
constexpr int WARM_UP_FRAMES = 10;
constexpr int MEASURED_FRAMES = 8 * Time::FRAMES_PER_SECOND;
/// Counting draws a frame once more, and more slowly, so only a sample of them is counted.
constexpr int DRAWN_FRAMES_A_COUNT = 30;

// Thrown from within a frame to unwind `play`, which may be an endless loop, once there are enough
// updates.
struct EnoughMeasured {};

}  // namespace

MeasuringDriver::MeasuringDriver(host::Window& window) : _window(window) {
    options.engine.dataFolder = _dataFolder.Path();
    options.engine.width = window.PixelSize().x;
    options.engine.height = window.PixelSize().y;
}

// Quits here and not in the base class, whose destructor runs only after the data folder and
// _runFrame are gone.
MeasuringDriver::~MeasuringDriver() { Quit(); }

void MeasuringDriver::UseDevices() {
    Graphics::InstallDevice([this] { return host::MakeDeviceFor(_window); });
    Audio::InstallDevice(OpenSystemAudioDevice);
}

void MeasuringDriver::RunFrame(host::GameRun& run) { _runFrame ? _runFrame(run) : run.Update(); }

double MeasuringDriver::UpdateAndDraw(host::GameRun& run, bool draws) {
    const double start = meters::ThreadClock();
    double drawing = 0;
    run.Update([&] {
        const double drawingStart = meters::ThreadClock();
        if (draws) _mostDrawCalls = std::max(_mostDrawCalls, Graphics::DrawFrame());
        drawing = meters::ThreadClock() - drawingStart;
    });
    // Drawing happens inside the update, so its time is taken off: 5 ms in all with 3 ms of
    // drawing leave 2 ms. Present comes after this reading, and so counts in longestFrame but not
    // in the update.
    const double update = meters::ThreadClock() - start - drawing;
    if (draws) _window.Present();
    return update;
}

void MeasuringDriver::DrawFrame() {
    _runFrame = [this](host::GameRun& run) { UpdateAndDraw(run, true); };
    WaitFrames();
    _runFrame = {};
}

PlayFigures MeasuringDriver::Measure(const std::function<void()>& play, int unseenFrames) {
    const int firstDrawn = Frame() + unseenFrames;
    std::optional<FramePacer> pacer;
    double wallStart = 0;
    double workStart = 0;
    int drawn = 0;
    std::vector<double> updates;
    PlayFigures figures;
    int drawnSinceCount = 0;
    int counted = 0;
    double fragments = 0;
    double countingWall = 0;  // the time in counted frames, which is left out
    double countingWork = 0;
    double peakMemory = 0;  // before the last counted frame, whose target is left out too

    // Updates, draws and counts, and then starts the pace and the peak of memory afresh, as if the frame had not been.
    const auto countedFrame = [&](host::GameRun& run) {
        const double wall = meters::WallClock();
        const double work = meters::ProcessClock();
        // Saves the peak so far, because the reset below forgets it. The final figure is the
        // larger of this and the peak since the last reset.
        peakMemory = std::max(peakMemory, meters::PeakMemory());
        UpdateAndDraw(run, true);
        fragments += static_cast<double>(Graphics::CountShadedFragments());
        ++counted;
        meters::ResetPeakMemory();
        countingWall += meters::WallClock() - wall;
        countingWork += meters::ProcessClock() - work;
        pacer.emplace(FramePacer::Clock::now());
    };

    const auto pacedFrame = [&](host::GameRun& run) {
        // The clocks start with the first paced frame, which leaves the unseen and the warm-up
        // frames out of the totals.
        if (!pacer) {
            pacer.emplace(FramePacer::Clock::now());
            wallStart = meters::WallClock();
            workStart = meters::ProcessClock();
        }
        std::this_thread::sleep_until(pacer->Due());
        // Checked after the sleep, so that the wall time includes the wait that follows the last
        // update.
        if (updates.size() == MEASURED_FRAMES) throw EnoughMeasured();
        const bool draws = pacer->BeginUpdate(FramePacer::Clock::now());
        // Only drawn frames advance the count: 29 are timed, and the 30th is counted instead. That
        // one adds nothing to `updates` or `drawn`.
        if (draws && ++drawnSinceCount == DRAWN_FRAMES_A_COUNT) {
            drawnSinceCount = 0;
            return countedFrame(run);
        }
        const double start = meters::ThreadClock();
        updates.push_back(UpdateAndDraw(run, draws));
        figures.longestFrame = std::max(figures.longestFrame, meters::ThreadClock() - start);
        drawn += draws;
    };
    // With firstDrawn at 3000, frames up to 2999 run unseen, 3000 installs the devices, 3000 to
    // 3009 are drawn untimed, and pacing begins at 3010.
    _runFrame = [&](host::GameRun& run) {
        if (Frame() == firstDrawn) UseDevices();
        if (Frame() >= firstDrawn + WARM_UP_FRAMES) return pacedFrame(run);
        UpdateAndDraw(run, Frame() >= firstDrawn);
    };
    try {
        play();
    } catch (const EnoughMeasured&) {
    }
    // The function refers to locals of this method, so it must not stay behind when they go.
    _runFrame = {};
    RequireNoErrors();

    const double wall = meters::WallClock() - wallStart - countingWall;
    // 480 drawn frames in 8000 ms, after the counted ones are taken off, are 1000 * 480 / 8000 =
    // 60 a second.
    figures.framesPerSecond = 1000 * drawn / wall;
    figures.cores = (meters::ProcessClock() - workStart - countingWork) / wall;
    figures.meanUpdate = meters::Mean(updates);
    figures.slowUpdate = meters::Percentile(updates, 99);
    figures.drawCalls = _mostDrawCalls;
    figures.peakMemory = std::max(peakMemory, meters::PeakMemory());
    // At 1280x720 a screen is 921600 pixels, so 5529600 fragments over 3 counted frames make 2
    // screens a frame. With no frame counted, the figure stays 0.
    if (counted > 0) figures.shadedScreens = fragments / counted / (Screen::Width() * Screen::Height());
    return figures;
}

void MeasuringDriver::RequireNoErrors() {
    for (const std::string& error : TakeErrors()) throw std::runtime_error("The game logged an error: " + error);
}
