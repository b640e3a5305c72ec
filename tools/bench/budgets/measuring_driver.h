#pragma once

#include "drive/driver.h"
#include "support/temporary_folder.h"

/// What a stretch of play at its real pace cost. Times are milliseconds.
struct PlayFigures {
    double framesPerSecond = 0;
    double cores = 0;
    double meanUpdate = 0;
    double slowUpdate = 0;    ///< the 99th percentile
    double longestFrame = 0;  ///< the main thread's work on an update and its drawing
    int drawCalls = 0;        ///< the most in one frame
    double peakMemory = 0;    ///< MiB: the most since meters::ResetPeakMemory, but in counted frames
    /// Fragments shaded a frame, in windows' worth of pixels: the mean of the frames counted, which the rest leaves
    /// out.
    double shadedScreens = 0;
};

/// A driver on a fresh data folder that can draw into a real window, as the desktop's game does.
class MeasuringDriver : public drive::Driver {
public:
    explicit MeasuringDriver(host::Window& window);
    ~MeasuringDriver() override;

    /// After the launch: from now on there are a graphics and a sound device.
    void UseDevices();
    /// Runs one update, and waits until its picture is in the window.
    void DrawFrame();
    /// Lets `play` run unseen for `unseenFrames`, measures the next seconds of it, and then breaks it off. One drawn
    /// frame in a few also counts the fragments that it shades; such a frame is left out of the timings.
    PlayFigures Measure(const std::function<void()>& play, int unseenFrames);
    /// Throws if the game has logged an error, which would make the figures worthless.
    void RequireNoErrors();

private:
    void RunFrame(host::GameRun& run) override;
    /// Gives the update's own share of the work, without the drawing.
    double UpdateAndDraw(host::GameRun& run, bool draws);

    host::Window& _window;
    TemporaryFolder _dataFolder;
    std::function<void(host::GameRun&)> _runFrame;  // empty: unseen, and as fast as can be
    int _mostDrawCalls = 0;
};
