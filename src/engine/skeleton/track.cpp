/*
 * Moves a track's current entry through time, fires its callbacks, hands over to the queue and
 * supplies the layers that blend into a pose. Begin is the one way in for a new entry; it keeps a
 * copy of the old playhead to fade from. Callbacks may replace the current entry at any moment, so
 * Advance holds its own reference and compares it with `_current` after they have run.
 */
#include "engine/skeleton/track.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth must reach one second.
constexpr double ROUNDING = 1e-4;
/// A track that is set anew in every frame must not pile up fades.
constexpr size_t MOST_FADES = 4;

}  // namespace

PoseLayer Playhead::Layer() const {
    const float weight = mixTime < mixDuration ? mixTime / mixDuration : 1;
    if (!animation) return {nullptr, 0, weight};
    const double duration = animation->duration;
    const double moment = loop ? std::fmod(time, duration) : std::min(time, duration);
    return {animation, static_cast<float>(std::max(moment, 0.0)), weight};
}

void Track::Set(Entry entry) {
    _queue.clear();
    Begin(std::move(entry));
}

void Track::Add(Entry entry, float delay) {
    if (!_current) return Begin(std::move(entry));
    const Playback& before = *Last();
    // A loop of 2 seconds at time 4.5 is in its third round, so the next entry takes over at 6
    // plus the delay.
    const double loops = before.loop ? std::floor((before.time + ROUNDING) / before.Duration()) + 1 : 1;
    entry->takesOverAt = delay > 0 ? delay : before.Duration() * loops + delay;
    _queue.push_back(std::move(entry));
}

void Track::Clear() {
    _queue.clear();
    _fading.clear();
    _current = nullptr;
}

void Track::Begin(Entry entry) {
    // An entry that never played was never seen, so there is nothing of it to fade from.
    if (_current && _current->started) _fading.push_back(*_current);
    if (_fading.size() > MOST_FADES) _fading.erase(_fading.begin());
    // With nothing to fade from, an animation shows in full at once. The empty one keeps its mix
    // time, which is also its duration.
    if (_fading.empty() && entry->animation) entry->mixDuration = 0;
    _current = std::move(entry);
}

void Track::Advance(float seconds) {
    if (!_current || !StartCurrent()) return;
    AdvanceFades(seconds);

    const Entry entry = _current;
    const double reached = entry->time + seconds * entry->timeScale;
    // Time stops at the takeover, so that later events do not fire, but it never jumps back when
    // the takeover already lies behind.
    entry->time = _queue.empty() ? reached : std::min(reached, std::max(entry->time, _queue.front()->takesOverAt));
    ReportUpToNow(entry);
    if (_current != entry) return;

    if (_queue.empty()) {
        if (!entry->animation && entry->time >= entry->Duration()) Clear();
    } else if (entry->time + ROUNDING >= _queue.front()->takesOverAt) {
        const Entry next = std::move(_queue.front());
        _queue.pop_front();
        // Hands on the overshoot: with both time scales at 1, a takeover at 1.0 and 1.03 reached,
        // the next entry starts 0.03 further on.
        if (entry->timeScale > 0) next->time += (reached - entry->time) / entry->timeScale * next->timeScale;
        Begin(next);
        entry->onInterrupt.Invoke();
        // The interrupt callback may have put another entry in its place.
        if (_current == next) StartCurrent();
    }
}

void Track::AdvanceFades(float seconds) {
    _current->mixTime += seconds;
    if (_current->mixTime >= _current->mixDuration) _fading.clear();
    for (Playhead& fade : _fading) {
        fade.time += seconds * fade.timeScale;
        fade.mixTime += seconds;
    }
}

/// False if a start callback has replaced the entry.
bool Track::StartCurrent() {
    if (std::exchange(_current->started, true)) return true;
    const Entry entry = _current;
    entry->onStart.Invoke();
    return _current == entry;
}

void Track::ReportUpToNow(const Entry& entry) {
    const double now = entry->time + ROUNDING;
    // Each call covers the times after the last report up to now, so none fires twice. The initial
    // -1 lets an event at 0 fire.
    const double since = std::exchange(entry->reported, now);
    const auto isDue = [&](double time) { return time > since && time <= now && _current == entry; };
    const double duration = entry->Duration();
    const auto loopAt = [&](double time) { return entry->loop ? static_cast<int>(std::max(time, 0.0) / duration) : 0; };

    // A step may cross a loop's end: going from 0.9 to 1.1 in a loop of 1 second completes round 0
    // and then fires a cue at 0.05 in round 1.
    for (int loop = loopAt(since); loop <= loopAt(now); ++loop) {
        if (entry->animation) {
            for (const Animation::Cue& cue : entry->animation->events) {
                if (isDue(loop * duration + cue.time)) entry->onEvent.Invoke(cue.name);
            }
        }
        if (isDue((loop + 1) * duration)) entry->onComplete.Invoke();
    }
}

void Track::ApplyTo(Pose& pose) const {
    if (!_current) return;
    _layers.clear();
    for (const Playhead& fade : _fading) _layers.push_back(fade.Layer());
    _layers.push_back(_current->Layer());
    // The oldest layer has no older one in this track to mix with.
    _layers.front().weight = 1;
    pose.ApplyTrack(_layers);
}

}  // namespace engine
