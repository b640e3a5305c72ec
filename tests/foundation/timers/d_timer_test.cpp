/*
 * Steps a timer by hand, one update for each engine frame, to check when it ends, that it then
 * holds its time, and how stopping and a still clock affect it.
 */
#include "foundation/timers/d_timer.h"

#include "support/engine_test.h"

namespace {

using namespace Zelva;

class TimerTest : public EngineTest {
protected:
    /// Runs frames for about that long, the timer counting in each.
    void Count(float seconds) {
        for (long frame = std::lround(seconds * Time::FRAMES_PER_SECOND); frame > 0; --frame) {
            RunFrames();
            timer.OnUpdate();
        }
    }

    DTimer timer;
};

TEST_F(TimerTest, EndsOnTheFrameThatReachesTheEndAndStaysEnded) {
    timer.Init(2);
    Count(1.9f);
    EXPECT_FALSE(timer.IsEnd());
    Count(0.1f + 1.f / Time::FRAMES_PER_SECOND);  // the frames' times add up to a hair under two seconds
    EXPECT_TRUE(timer.IsEnd());
    EXPECT_NEAR(timer.Percent(), 1, 0.01f);
    Count(1);
    EXPECT_NEAR(timer.CurrentTime(), 2, 0.02f);

    timer.Reset();
    EXPECT_FALSE(timer.IsEnd());
    EXPECT_EQ(timer.CurrentTime(), 0);
}

TEST_F(TimerTest, AStoppedTimerCountsNothingUntilItPlays) {
    timer.Init(1);
    Count(0.5f);
    timer.Stop();
    Count(2);
    EXPECT_EQ(timer.CurrentTime(), 0);
    EXPECT_FALSE(timer.IsEnd());
    timer.Play();
    // Stop has put the time back to 0, so the count starts afresh: had the first 0.5 been kept,
    // 0.9 more would have passed the end at 1.
    Count(0.9f);
    EXPECT_FALSE(timer.IsEnd());
    Count(0.2f);
    EXPECT_TRUE(timer.IsEnd());
}

TEST_F(TimerTest, AnEndOfNoTimeNeedsAFrameThatAddsTime) {
    timer.Init(0);
    // Frames still run at scale 0 but add no time, so even an end at 0 is not reached.
    Time::SetScale(0);
    Count(0.5f);
    EXPECT_FALSE(timer.IsEnd());
    Time::SetScale(1);
    Count(1.f / Time::FRAMES_PER_SECOND);
    EXPECT_TRUE(timer.IsEnd());
}

}  // namespace
