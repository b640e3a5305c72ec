/*
 * Keeps a list of sources for each moment of the frame and calls those that are due when Deliver
 * runs for that moment. The conditions made here are closures that hold their own due time, so
 * each source needs its own.
 */
#include "engine/time/stream.h"

#include "engine/core/per_run.h"
#include "engine/time/clock.h"

namespace engine::Stream {
namespace {

// Far less than a frame, and more than the error of a float's worth of seconds.
constexpr double TIME_TOLERANCE = 1e-4;

struct Source : Subscription::Link {
    Action action;
    std::function<bool()> isDue;
    bool once = false;
    int64_t madeInFrame = 0;
};

struct Sources {
    std::array<std::vector<std::shared_ptr<Source>>, 4> byMoment;
};

std::vector<std::shared_ptr<Source>>& SourcesAt(Moment moment) {
    return PerRun<Sources>().byMoment[static_cast<int>(moment)];
}

}  // namespace

Subscription Poll(Moment moment, Action action, std::function<bool()> isDue, bool once) {
    // Braces initialise from left to right, so the owner is read before the action is moved away.
    auto source =
        std::make_shared<Source>(Source{{action.GetOwner()}, std::move(action), std::move(isDue), once, Time::Frame()});
    SourcesAt(moment).push_back(source);
    return Subscription(source);
}

std::function<bool()> FramesPassed(int count) {
    return [count, due = Time::Frame() + count]() mutable {
        if (Time::Frame() < due) return false;
        // Counts from the present frame, so a late check is not made up for by extra calls.
        due = Time::Frame() + count;
        return true;
    };
}

std::function<bool()> SecondsPassed(float seconds) {
    return [seconds, due = Time::Now() + seconds]() mutable {
        if (Time::Now() + TIME_TOLERANCE < due) return false;
        // Counts from the old due time, so lateness does not add up: with 0.5 s, a call at 0.51 is
        // still followed by one due at 1.0.
        due += seconds;
        return true;
    };
}

void Deliver(Moment moment) {
    auto& sources = SourcesAt(moment);
    const int64_t frame = Time::Frame();
    // An action may add sources and so reallocate the list; an index survives that, and erasing
    // waits until the loop is over.
    for (size_t i = 0; i < sources.size(); ++i) {
        Source& source = *sources[i];
        if (!source.IsLive() || source.madeInFrame == frame) continue;
        Guarded([&] {
            if (source.isDue && !source.isDue()) return;
            // Set before the call, so a source that runs once is over even if its action throws.
            source.ended = source.once;
            source.action();
        });
    }
    std::erase_if(sources, [](const auto& source) { return !source->IsLive(); });
}

}  // namespace engine::Stream
