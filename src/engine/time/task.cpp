/*
 * Runs coroutines as steps. A Step owns its root task and tracks the innermost nested one, which
 * is the handle to resume. RunFor runs a step to its first wait, and ResumeSteps takes it up again
 * at the moment it waits for. Awaiting a task moves the innermost handle down, and finishing moves
 * it back to the caller.
 */
#include "engine/time/task.h"

#include "engine/core/per_run.h"
#include "engine/time/clock.h"
#include "engine/time/stream.h"

namespace engine {

/// A started task together with the tasks nested in it.
struct detail::Step : Subscription::Link {
    // Promises hold a plain pointer to the step, so it must stay at one address.
    Step(Owner stepOwner, Task task) : Link{stepOwner}, root(std::move(task)), innermost(root._handle) {
        innermost.promise().step = this;
    }

    /// Leaves the nested tasks whose entity has died. True if there were any.
    bool AbandonOrphans() {
        const Task::Handle before = innermost;
        // The walk goes on to the root, so the outermost orphan decides: if A awaits B, B awaits C
        // and B's entity is dead, A goes on, even if C's entity lives.
        for (Task::Handle task = before; task; task = task.promise().caller) {
            if (!task.promise().self) innermost = task.promise().caller;
        }
        if (!innermost) ended = true;
        return innermost != before;
    }

    bool IsWaitOver() {
        try {
            return !wait.isOver || wait.isOver();
        } catch (...) {
            Log::CurrentException();
            innermost.promise().self = nullptr;  // ends the waiting task as an exception in it would
            return AbandonOrphans();
        }
    }

    Task root;
    Task::Handle innermost;
    Wait wait;
    uint64_t waitingSince = 0;  ///< the pass in which the wait began
};

namespace {

using detail::Step;

struct Steps {
    std::vector<std::shared_ptr<Step>> all;
    uint64_t pass = 0;
};

}  // namespace

// Passes control straight to the caller, which goes on in the same pass. Without a caller the root
// is done, and control returns to whoever resumed the step.
std::coroutine_handle<> Task::Promise::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const Promise& promise = finished.promise();
    promise.step->innermost = promise.caller;
    if (promise.caller) return promise.caller;
    promise.step->ended = true;
    return std::noop_coroutine();
}

Task::Handle Task::await_suspend(Handle caller) {
    Promise& promise = _handle.promise();
    promise.caller = caller;
    promise.step = caller.promise().step;
    promise.step->innermost = _handle;
    return _handle;
}

void Wait::await_suspend(Task::Handle waiting) {
    Step& step = *waiting.promise().step;
    step.wait = std::move(*this);
    step.waitingSince = PerRun<Steps>().pass;
}

Wait NextFrame() { return Frames(1); }
// With a count of 0 the wait could be over later in the same frame.
Wait Frames(int count) { return {Moment::Update, Stream::FramesPassed(std::max(count, 1))}; }
Wait EndOfFrame() { return {Moment::EndOfFrame}; }
Wait FixedStep() { return {Moment::FixedStep}; }
Wait RealSeconds(float seconds) {
    // Taking off a hundredth of a frame keeps float error from adding one: 0.1 s is 6 frames even
    // if the product comes out just above 6.
    return Frames(static_cast<int>(std::ceil(seconds * Time::FRAMES_PER_SECOND - 0.01f)));
}
Wait Until(std::function<bool()> condition) { return {Moment::Update, std::move(condition), true}; }

Wait Seconds(float seconds) {
    return {Moment::Update, [frame = Time::Frame(), passed = Stream::SecondsPassed(seconds)] {
                // The frame is checked first, so even Seconds(0) lasts until the next one.
                return Time::Frame() > frame && passed();
            }};
}

Subscription RunFor(Owner owner, Task task) {
    if (!owner) return {};
    const auto step = std::make_shared<Step>(owner, std::move(task));
    // Listed before it first runs, so a StopStepsOf called in its body finds it.
    PerRun<Steps>().all.push_back(step);
    step->innermost.resume();
    return Subscription(step);
}

void StopStepsOf(Owner owner) {
    // Only marks them: the caller may be one of these steps, and its frame must outlast the call.
    for (const auto& step : PerRun<Steps>().all) step->ended |= step->owner == owner;
}

void ResumeSteps(Moment moment) {
    Steps& steps = PerRun<Steps>();
    const uint64_t pass = ++steps.pass;
    for (size_t i = 0; i < steps.all.size(); ++i) {
        Step& step = *steps.all[i];
        // The loop also reaches steps started during it; comparing the pass keeps those from being
        // resumed before the next one.
        if (!step.IsLive() || step.wait.moment != moment || step.waitingSince == pass) continue;
        const bool goesOn = step.AbandonOrphans() || step.IsWaitOver();
        // Asked again because AbandonOrphans may have ended the step, leaving no handle to resume.
        if (goesOn && step.IsLive()) step.innermost.resume();
    }

    // Destroying a step runs destructors, which must find the list whole.
    std::vector<std::shared_ptr<Step>> ended;
    for (auto& step : steps.all) {
        if (!step->IsLive()) ended.push_back(std::move(step));
    }
    std::erase(steps.all, nullptr);
}

}  // namespace engine
