/*
 * Runs coroutine steps on a component and compares the numbers of the frames in which they got on
 * with the expected ones. Walker's steps write the current frame into its list between waits, and
 * the tests advance time by frames or seconds before reading that list. Streams are tested the
 * same way, with counters in place of the list.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes the frames in which its steps get on.
class Walker : public Component {
public:
    Task WaitInEveryWay() {
        Note();
        co_await NextFrame();
        Note();
        co_await EndOfFrame();
        Note();
        co_await EndOfFrame();
        Note();
        co_await Seconds(0.5f);
        Note();
        co_await Until([] { return true; });
        co_await Sleep(10);
        Note();
    }

    Task Sleep(int frames) {
        co_await Frames(frames);
        Note();
    }

    // The stop must come before the Run, as it ends the steps running at that moment, this one
    // included. This step still gets as far as its next wait, so its Note counts, while the new
    // Sleep is spared.
    Task Restart() {
        StopAllSteps();
        Run(Sleep(3));
        Note();
        co_await NextFrame();
        ADD_FAILURE() << "a stopped step went past its next wait";
    }

    Task Call(Ref<Walker> other) {
        co_await other->Sleep(5);
        Note();
    }

    // With a null Ref, Call throws before its first wait. The error is reported, not passed on to
    // this step, which then reaches its Note.
    Task CallWhatThrows() {
        co_await Call(nullptr);
        Note();
    }

    std::vector<int64_t> frames;

private:
    void Note() { frames.push_back(Time::Frame()); }
};

using TaskTest = EngineTest;

TEST_F(TaskTest, WaitsEndInTheRightFrames) {
    const auto walker = Make<Walker>();
    walker->Run(walker->WaitInEveryWay());
    RunSeconds(1);
    // At 60 frames a second the half second from frame 2 ends in frame 32. The second EndOfFrame
    // waits a whole frame because the first already stands at the end of frame 1. A condition that
    // holds at once costs no frame, so Sleep ends in 42, and its caller goes on in the same frame.
    EXPECT_THAT(walker->frames, ElementsAre(0, 1, 1, 2, 32, 42, 42));
}

TEST_F(TaskTest, StoppingFromInsideSparesLaterStepsAndDeactivationEndsAll) {
    const auto walker = Make<Walker>();
    walker->Run(walker->Sleep(2));
    walker->Run(walker->Restart());
    walker->Run(walker->Sleep(8));
    RunFrames(5);
    walker->Object()->SetActive(false);
    walker->Object()->SetActive(true);
    RunFrames(5);
    // Restart notes frame 0 and its own Sleep frame 3. The Sleep of 2 was stopped before it could
    // note, and the one of 8 ended with the deactivation after frame 5; activating again does not
    // revive it.
    EXPECT_THAT(walker->frames, ElementsAre(0, 3));
}

TEST_F(TaskTest, ACallerGoesOnWhenItsNestedStepThrowsOrLosesItsEntity) {
    const auto caller = Make<Walker>();
    const auto callee = Make<Walker>();
    caller->Run(caller->CallWhatThrows());
    EXPECT_EQ(TakeErrors().size(), 1u);

    caller->Run(caller->Call(callee));
    Destroy(callee);
    RunFrames(10);
    // The callee's Sleep would have ended in frame 5, but its destruction lets the caller go on in
    // frame 2.
    EXPECT_THAT(caller->frames, ElementsAre(0, 2));
}

TEST_F(TaskTest, AWatchGivesTheFirstValueAndThenOnlyWhatDiffersFromFrameToFrame) {
    int value = 1;
    std::vector<int> seen;
    Subscriptions subscriptions;
    subscriptions += Stream::Watch(WholeRun(), [&] { return value; }, [&](int now) { seen.push_back(now); });
    for (const int next : {1, 2, 2, 3}) {
        value = next;
        RunFrames();
    }
    subscriptions.Dispose();
    value = 4;
    RunFrames();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST_F(TaskTest, IntervalsAndFixedStepsFollowTheTimeScale) {
    int ticks = 0;
    int fixedSteps = 0;
    Stream::Interval(WholeRun(), 0.1f, [&] { ++ticks; });
    Stream::EveryFixedStep(WholeRun(), [&] { ++fixedSteps; });
    Time::SetScale(0.5f);
    // Four real seconds at half scale are two game seconds: 20 ticks of 0.1 and 100 fixed steps of
    // 0.02.
    RunSeconds(4);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(fixedSteps, 100);
}

}  // namespace
