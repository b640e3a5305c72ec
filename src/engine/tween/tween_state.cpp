/*
 * Turns a time into a leg and an eased progress, and shows the value that belongs there. Seek
 * drives it all: Advance calls it for a tween in the running list, and a sequence calls it for its
 * entries, so nested time lines go through the same steps. A callback may end the tween, which is
 * why Seek checks IsLive again between its steps.
 */
#include "engine/tween/tween_state.h"

namespace engine::detail {
namespace {

/// Frame times do not add up exactly; this keeps a tween from needing one frame more for the rounding.
constexpr double TIME_TOLERANCE = 1e-5;

}  // namespace

void TweenState::Seek(double time) {
    if (!IsLive()) return;
    if (time + TIME_TOLERANCE < (_started ? LeadSeconds() : options.delay)) return Rewind();
    if (!std::exchange(_started, true)) {
        Begin();
        options.onStart();
    }

    const double played = time - LeadSeconds();
    const int legsDone = LegsDoneAfter(played);
    const bool isAtEnd = legsDone == options.loops;
    // Seeking on past the end must not complete it twice; seeking back reopens it.
    if (isAtEnd && _complete) return;
    _complete = false;

    // A long step may cross several legs, and each is shown at its end before its callback. With
    // legs of 0.5 s, a played time of 1.2 s gives two legs done and a fraction of 0.4 in the
    // third.
    for (_legsDone = std::min(_legsDone, legsDone); _legsDone < legsDone && IsLive(); ++_legsDone) {
        ShowLeg(_legsDone, 1);
        if (IsLive()) options.onStepComplete();
    }
    if (IsLive() && !isAtEnd && LegSeconds() > 0) ShowLeg(legsDone, Clamp01(played / LegSeconds() - legsDone));
    if (IsLive()) options.onUpdate();
    if (IsLive() && isAtEnd) {
        _complete = true;
        options.onComplete();
    }
}

int TweenState::LegsDoneAfter(double played) const {
    const bool isEndless = options.loops < 0;
    // Without a length there is nothing to divide by: an endless tween does one leg for each Seek,
    // any other all its legs at once.
    if (LegSeconds() <= 0) return isEndless ? _legsDone + 1 : options.loops;
    const int legs = static_cast<int>((played + TIME_TOLERANCE) / LegSeconds());
    return isEndless ? legs : std::min(legs, options.loops);
}

void TweenState::ShowLeg(int leg, float fraction) {
    const bool isWayBack = options.loopType == LoopType::Yoyo && leg % 2 == 1;
    Show(leg, options.ease.Evaluate(isWayBack ? 1 - fraction : fraction));
}

void TweenState::Rewind() {
    if (!_started || !IsLive()) return;
    _started = false;
    _complete = false;
    _legsDone = 0;
    ShowStart();
}

void TweenState::Kill() {
    // A completed tween gives no kill notice, but one in a sequence can still be killed, since the
    // sequence may go back into it.
    if (!IsLive() || (_complete && !isNested)) return;
    _ended = true;
    options.onKill();
}

void TweenState::Release() {
    _ended = true;
    options = {};
}

ValueTween::ValueTween(Owner target, Getter get, Setter set, TweenValue to, float seconds)
    : TweenState(target, seconds), _get(std::move(get)), _set(std::move(set)), _to(to.numbers) {
    options.target = target;
}

void ValueTween::StartFrom(TweenValue start) {
    if (!IsLive()) return;
    _from = start.numbers;
    _set(start);
}

void ValueTween::Reverse() {
    if (!IsLive()) return;
    Begin();
    std::swap(*_from, _to);
    _set(TweenValue(*_from));
}

void ValueTween::Release() {
    TweenState::Release();
    _get = nullptr;
    _set = nullptr;
}

void ValueTween::Begin() {
    // Begin is called again after a rewind, when adding a relative value a second time would move
    // the end.
    if (std::exchange(_endsAreKnown, true)) return;
    if (!_from) _from = _get().numbers;
    if (isRelative) {
        _to += *_from;
    } else if (isAngle) {
        // From 350 to 10 degrees the remainder is 20, so the start becomes -10.
        _from->x = _to.x - std::remainder(_to.x - _from->x, 360.0f);
    }
}

void ValueTween::Show(int leg, float progress) {
    const glm::vec4 shift = (_to - *_from) * (options.loopType == LoopType::Incremental ? leg : 0.0f);
    const glm::vec4 from = *_from + shift;
    const glm::vec4 to = _to + shift;
    if (route) {
        _set(route(Vec2(from), Vec2(to), progress));
    } else {
        _set(TweenValue(progress == 1 ? to : Lerp(from, to, progress)));
    }
}

SequenceState::SequenceState(Owner owner) : TweenState(owner, 0) {
    options.target = owner;
    options.ease = Ease::Linear;
}

void SequenceState::Insert(float time, std::shared_ptr<TweenState> tween) {
    if (!tween || tween->isNested || tween.get() == this) return;
    if (tween->options.loops < 0) {
        Log::Error("An endless tween cannot be part of a sequence; it plays once");
        tween->options.loops = 1;
    }
    tween->isNested = true;
    // Measured now, so a later change of the tween's delay or loops does not lengthen the
    // sequence.
    _seconds = std::max(_seconds, time + tween->TotalSeconds());
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::start), {time, std::move(tween)});
}

void SequenceState::Release() {
    TweenState::Release();
    for (const Entry& entry : std::exchange(_entries, {})) entry.tween->Release();
}

void SequenceState::Show(int leg, float progress) {
    if (leg != _shownLeg && options.loopType != LoopType::Yoyo) ShowStart();
    _shownLeg = leg;

    const bool isBackwards = progress < std::exchange(_shownProgress, progress);
    const double time = Clamp01(progress) * static_cast<double>(LegSeconds()) - options.delay;
    // By index, because a callback may add entries.
    for (size_t i = 0; i < _entries.size() && IsLive(); ++i) {
        const Entry& entry = _entries[isBackwards ? _entries.size() - 1 - i : i];
        entry.tween->Seek(time - entry.start);
    }
}

void SequenceState::ShowStart() {
    _shownProgress = 0;
    // Last to first, so that where several entries change one value, the start value of the
    // earliest stays.
    for (size_t i = _entries.size(); i-- > 0;) _entries[i].tween->Rewind();
}

}  // namespace engine::detail
