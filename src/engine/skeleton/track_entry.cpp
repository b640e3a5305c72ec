/*
 * Reads and writes a playback record through a weak pointer, so a handle may outlive the record it
 * names. Once that record is gone, the getters give neutral values and the setters do nothing.
 * Each setter returns a copy of the handle, which shares the same record.
 */
#include "engine/skeleton/track_entry.h"

#include "engine/skeleton/track.h"

namespace engine {

std::string TrackEntry::AnimationName() const {
    const auto playback = _playback.lock();
    return playback && playback->animation ? playback->animation->name : "";
}

float TrackEntry::Duration() const { return *this ? _playback.lock()->Duration() : 0; }

bool TrackEntry::IsLooping() const { return *this && _playback.lock()->loop; }

// Judged by `reported`, not by `time`, so a jump to the end does not complete a one-shot by
// itself. An entry that has gone counts as complete.
bool TrackEntry::IsComplete() const { return !*this || _playback.lock()->reported >= Duration(); }

float TrackEntry::TrackTime() const { return *this ? static_cast<float>(_playback.lock()->time) : 0; }

float TrackEntry::TimeScale() const { return *this ? _playback.lock()->timeScale : 1; }

TrackEntry TrackEntry::SetTrackTime(float seconds) const {
    if (const auto playback = _playback.lock()) {
        playback->time = seconds;
        // A one-shot that is sent past its end must still complete.
        const float from = playback->loop ? seconds : std::min(seconds, playback->Duration());
        // Stops one float short, so what is due exactly at `from` still lies ahead. A 2 s one-shot
        // sent to 5 gets just under 2.
        playback->reported = std::nextafter(from, -1.0f);
    }
    return *this;
}

TrackEntry TrackEntry::SetTimeScale(float scale) const {
    if (*this) _playback.lock()->timeScale = scale;
    return *this;
}

TrackEntry TrackEntry::SetMixDuration(float seconds) const {
    if (*this) _playback.lock()->mixDuration = seconds;
    return *this;
}

TrackEntry TrackEntry::OnStart(Action callback) const {
    if (*this) _playback.lock()->onStart.Add(std::move(callback));
    return *this;
}

TrackEntry TrackEntry::OnComplete(Action callback) const {
    if (*this) _playback.lock()->onComplete.Add(std::move(callback));
    return *this;
}

TrackEntry TrackEntry::OnInterrupt(Action callback) const {
    if (*this) _playback.lock()->onInterrupt.Add(std::move(callback));
    return *this;
}

TrackEntry TrackEntry::OnEvent(EventCallback callback) const {
    if (*this) _playback.lock()->onEvent.Add(std::move(callback));
    return *this;
}

TrackEntry TrackEntry::OnEvent(std::string name, Action callback) const {
    // Passes on the owner of `callback`, so the filter around it is tied to the same one.
    return OnEvent({callback.GetOwner(), [name = std::move(name), callback](const std::string& raised) {
                        if (raised == name) callback();
                    }});
}

}  // namespace engine
