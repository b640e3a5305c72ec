/*
 * Keeps the clocks of a run in one record, which BeginFrame moves on by a frame at a time. Game
 * and real time come from counted frames, not from a timer, so a slow frame advances them no
 * further than a quick one.
 */
#include "engine/time/clock.h"

#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/per_run.h"

namespace engine::Time {
namespace {

using namespace std::chrono;

struct Clocks {
    int64_t frame = 0;
    double game = 0;
    float scale = 1;
    float delta = FRAME_TIME;
    double sinceFixedStep = 0;
    duration<double> wallClockJump{};
};

}  // namespace

int64_t Frame() { return PerRun<Clocks>().frame; }
double Now() { return PerRun<Clocks>().game; }
float Delta() { return PerRun<Clocks>().delta; }
float Scale() { return PerRun<Clocks>().scale; }
// Takes effect on Delta at the next BeginFrame. At 0, game time and fixed steps stand still while
// frames and real time go on.
void SetScale(float scale) { PerRun<Clocks>().scale = std::max(scale, 0.0f); }
float FixedStepFraction() { return static_cast<float>(PerRun<Clocks>().sinceFixedStep / FIXED_STEP); }
double Real() { return static_cast<double>(Frame()) / FRAMES_PER_SECOND; }
void JumpWallClock(duration<double> by) { PerRun<Clocks>().wallClockJump += by; }

UtcTime UtcNow() {
    // Given a start, the wall clock follows the counted frames too; otherwise it is the system's.
    // Jumps are added in both cases.
    const auto& start = Engine::Options().now;
    const UtcTime now = start ? *start + round<microseconds>(duration<double>(Real())) : system_clock::now();
    return now + round<microseconds>(PerRun<Clocks>().wallClockJump);
}

local_seconds LocalNow() {
    const std::time_t utc = system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&utc, &local);
    return local_seconds(seconds(utc + local.tm_gmtoff));
}

year_month_day LocalDate() { return year_month_day(floor<days>(LocalNow())); }

int BeginFrame() {
    Clocks& clocks = PerRun<Clocks>();
    const double delta = static_cast<double>(clocks.scale) / FRAMES_PER_SECOND;
    ++clocks.frame;
    clocks.delta = static_cast<float>(delta);
    clocks.game += delta;
    clocks.sinceFixedStep += delta;
    // The remainder carries over: at scale 1 the first frame holds 0.0167 s and gives 0 steps, the
    // second 0.0333 s and gives 1, keeping 0.0133 s.
    const int due = static_cast<int>(clocks.sinceFixedStep / FIXED_STEP);
    clocks.sinceFixedStep -= due * static_cast<double>(FIXED_STEP);
    return due;
}

}  // namespace engine::Time
