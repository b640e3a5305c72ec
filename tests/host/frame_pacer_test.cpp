/*
 * Drives the frame pacer with a made-up clock, so that ten seconds of play pass without waiting.
 */
#include "host/frame_pacer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using host::FramePacer;

namespace {

TEST(FramePacerTest, SlowDrawingCostsPicturesAndNeverUpdates) {
    const struct {
        std::chrono::milliseconds drawing;
        int leastDrawn;
    } cases[] = {{1ms, 600}, {15ms, 600}, {40ms, 200}, {100ms, 80}};

    for (const auto& [drawing, leastDrawn] : cases) {
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int updates = 0;
        int drawn = 0;
        // Each turn takes at least 1 ms, and the continue below still counts it as an update; 600
        // in 10 s is 60 a second.
        for (; now.time_since_epoch() < 10s; now = std::max(now + 1ms, pacer.Due()), ++updates) {
            if (!pacer.BeginUpdate(now)) continue;
            now += drawing;
            ++drawn;
        }
        EXPECT_NEAR(updates, 600, 8) << drawing.count();
        EXPECT_GE(drawn, leastDrawn) << drawing.count();
    }
}

TEST(FramePacerTest, TheTimeAComputerWasAsleepIsNotPlayed) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_TRUE(pacer.BeginUpdate(start + 1h));
    // The next update lies ahead again. Playing the lost hour at 60 a second would leave 216,000
    // updates overdue.
    EXPECT_GT(pacer.Due(), start + 1h);
}

}  // namespace
