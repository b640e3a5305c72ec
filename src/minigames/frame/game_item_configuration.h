#pragma once

namespace Tuvani::Velvetpaw {

/// The clock of a power-up. Its owner advances it, and ends the power-up itself.
struct GameItemConfiguration {
    void Play(float seconds) { *this = {.IsOn = true, .lastTime = seconds}; }
    void Reset() { *this = {.lastTime = lastTime}; }

    /// Lets time pass while it is on, and says whether it has run out.
    bool Advance(float seconds) {
        if (!IsOn) return false;
        time += seconds;
        return time >= lastTime;
    }

    bool IsOn = false;
    float time = 0;      ///< seconds since it started
    float lastTime = 0;  ///< its length
};

}  // namespace Tuvani::Velvetpaw
