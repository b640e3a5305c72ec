#include "host/frame_pacer.h"

#include "engine/time/clock.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto FRAME = std::chrono::nanoseconds(1s) / engine::Time::FRAMES_PER_SECOND;
/// Waiting for the display's refresh alone can make an update one frame late.
constexpr auto TOO_LATE_TO_DRAW = FRAME * 3 / 2;
/// A longer gap was a suspended computer. Racing through it would play the game without the child.
constexpr auto LONGEST_CATCH_UP = 1s;
constexpr int MOST_UNDRAWN = 15;

}  // namespace

bool FramePacer::BeginUpdate(Clock::time_point now) {
    if (now - _due > LONGEST_CATCH_UP) _due = now;
    const bool draws = now - _due < TOO_LATE_TO_DRAW || _undrawn >= MOST_UNDRAWN;
    _undrawn = draws ? 0 : _undrawn + 1;
    _due += FRAME;
    return draws;
}

}  // namespace host
