#pragma once

#include <chrono>

namespace host {

/// Keeps the updates at sixty a second whatever the display does. A slow machine catches up by not drawing.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : _due(start) {}

    /// When the next update should run.
    Clock::time_point Due() const { return _due; }
    /// Counts an update that starts `now`, and says whether there is time to draw it.
    bool BeginUpdate(Clock::time_point now);

private:
    Clock::time_point _due;
    int _undrawn = 0;
};

}  // namespace host
