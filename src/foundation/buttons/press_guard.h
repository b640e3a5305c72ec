#pragma once

#include <optional>

#include "engine/time/clock.h"

namespace Zelva {

/// Keeps a child's quick taps on one button from counting twice. It runs on real time.
class PressGuard {
public:
    /// False while fewer than that many milliseconds have passed since the last press that it accepted.
    bool Accept(int milliseconds) {
        const double now = engine::Time::Real();
        if (_lastAccepted && std::lround((now - *_lastAccepted) * 1000) < milliseconds) return false;
        _lastAccepted = now;
        return true;
    }

private:
    std::optional<double> _lastAccepted;
};

}  // namespace Zelva
