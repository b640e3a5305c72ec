#pragma once

#include <chrono>
#include <cstdint>

/// The clocks. All times are in seconds.
namespace engine::Time {

constexpr int FRAMES_PER_SECOND = 60;
constexpr float FRAME_TIME = 1.0f / FRAMES_PER_SECOND;
constexpr float FIXED_STEP = 0.02f;

/// The number of the frame in progress.
int64_t Frame();

/// Game time: it follows the time scale.
double Now();
float Delta();
float Scale();
void SetScale(float scale);
/// How far game time has run past the last fixed step, as a fraction of a step.
float FixedStepFraction();

/// Real time since the run began: it ignores the time scale.
double Real();

/// The wall clock.
using UtcTime = std::chrono::system_clock::time_point;
UtcTime UtcNow();
/// The wall clock as read in the user's time zone.
std::chrono::local_seconds LocalNow();
std::chrono::year_month_day LocalDate();
void JumpWallClock(std::chrono::duration<double> by);

/// For the frame loop: starts a frame, and gives the number of fixed steps that are due in it.
int BeginFrame();

}  // namespace engine::Time
