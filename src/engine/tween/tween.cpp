/*
 * Keeps the list of running tweens, moves them on once a frame, and passes calls on handles to the
 * states behind them. StartTween puts a state into the list, where the frame hook advances it
 * until it has ended and then releases it. A tween that joined a sequence is dropped from the list
 * without being released, because the sequence now holds it and seeks it. A kill only marks a
 * state as ended, so the list does not shrink during a visit.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/tween/tween_clock.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

using detail::SequenceState;
using detail::TweenState;
using detail::ValueTween;

/// The tweens that run, in the order of their making. Callbacks only ever add to it.
struct RunningTweens {
    ~RunningTweens() {
        for (const auto& tween : list) tween->Release();
    }

    std::vector<std::shared_ptr<TweenState>> list;
    float timeScale = 1;
};

/// Visits the tweens that run now, and none that the visits make.
void ForEachRunning(auto visit) {
    const auto& list = PerRun<RunningTweens>().list;
    // Goes by index up to the count at the start, because a callback may make a tween, and the
    // growing list may then move its storage.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        TweenState& tween = *list[i];
        if (!tween.isNested && tween.IsActive()) visit(tween);
    }
}

void UpdateTweens() {
    // The scale is read once, so a change made by a callback holds from the next frame.
    ForEachRunning([scale = PerRun<RunningTweens>().timeScale](TweenState& tween) {
        try {
            tween.Advance(scale * (tween.options.realTime ? Time::FRAME_TIME : Time::Delta()));
        } catch (...) {
            Log::CurrentException();
            tween.Kill();  // it would fail again in every frame
        }
    });
    std::erase_if(PerRun<RunningTweens>().list, [](const auto& tween) {
        if (tween->isNested) return true;
        if (tween->IsActive()) return false;
        tween->Release();
        return true;
    });
}

const FrameHook hook{Phase::Tweens, UpdateTweens};

template <class State>
State* As(const std::shared_ptr<TweenState>& state) {
    // Null both for an empty handle and for another kind of state, so the calls below leave those
    // alone.
    return dynamic_cast<State*>(state.get());
}

std::shared_ptr<TweenState> Timer(float seconds, Action action = {}) {
    auto timer = std::make_shared<TweenState>(action ? action.GetOwner() : WholeRun(), seconds);
    timer->options.onComplete = std::move(action);
    return timer;
}

}  // namespace

void TweenClock::SetScale(float scale) { PerRun<RunningTweens>().timeScale = scale; }

void detail::StartTween(std::shared_ptr<TweenState> tween) { PerRun<RunningTweens>().list.push_back(std::move(tween)); }

Tween Tween::SetRelative(bool relative) const {
    if (auto* tween = As<ValueTween>(_state)) tween->isRelative = relative;
    return *this;
}

Tween Tween::From() const {
    if (auto* tween = As<ValueTween>(_state)) tween->Reverse();
    return *this;
}

Tween Tween::StartFrom(detail::TweenValue start) const {
    if (auto* tween = As<ValueTween>(_state)) tween->StartFrom(start);
    return *this;
}

Tween Tween::DelayedCall(float seconds, Action action) {
    const auto timer = Timer(seconds, std::move(action));
    detail::StartTween(timer);
    return Tween(timer).SetRealTime();
}

void Tween::Kill(Owner target) {
    if (!target) return;
    ForEachRunning([target](TweenState& tween) {
        if (tween.options.target == target) tween.Kill();
    });
}

bool Tween::IsTweening(Owner target) {
    bool found = false;
    if (target) ForEachRunning([&](TweenState& tween) { found |= tween.options.target == target; });
    return found;
}

void Tween::KillId(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty argument would match them all.
    if (id.empty()) return;
    ForEachRunning([id](TweenState& tween) {
        if (tween.options.id == id) tween.Kill();
    });
}

void Tween::KillAll() {
    ForEachRunning([](TweenState& tween) { tween.Kill(); });
}

Sequence Sequence::Create(Owner owner) {
    const auto state = std::make_shared<SequenceState>(owner);
    // It is listed before it has entries. Its length is zero until then, and left empty it
    // completes in the next update.
    detail::StartTween(state);
    return Sequence(state);
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    if (auto* sequence = As<SequenceState>(_state)) sequence->Append(tween._state);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    if (auto* sequence = As<SequenceState>(_state)) sequence->Join(tween._state);
    return *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
    if (auto* sequence = As<SequenceState>(_state)) sequence->Insert(time, tween._state);
    return *this;
}

// A timer without a call only takes up time: it pushes back the end, where the next Append lands.
Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(Timer(seconds))); }

Sequence Sequence::AppendCallback(Action action) const { return Append(Tween(Timer(0, std::move(action)))); }

Sequence Sequence::InsertCallback(float time, Action action) const {
    return Insert(time, Tween(Timer(0, std::move(action))));
}

}  // namespace engine
