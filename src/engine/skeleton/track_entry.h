#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"

namespace engine {

struct Playback;

/// A handle on one animation that was set or queued on a track. It turns false once the entry has left its track;
/// using it is harmless then. Setters return the handle, so calls chain.
class TrackEntry {
public:
    using EventCallback = Callback<const std::string&>;

    TrackEntry() = default;
    explicit TrackEntry(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    explicit operator bool() const { return !_playback.expired(); }

    std::string AnimationName() const;
    float Duration() const;
    bool IsLooping() const;
    /// It has reached its end at least once.
    bool IsComplete() const;
    /// Seconds played, over all loops.
    float TrackTime() const;
    float TimeScale() const;

    /// Jumps there. The events that are skipped do not fire.
    TrackEntry SetTrackTime(float seconds) const;
    TrackEntry SetTimeScale(float scale) const;
    /// The length of the cross-fade into this entry.
    TrackEntry SetMixDuration(float seconds) const;

    /// When it begins to play, which is never inside the call that set or queued it.
    TrackEntry OnStart(Action callback) const;
    /// At its end, or at the end of every loop. Never after it has been replaced.
    TrackEntry OnComplete(Action callback) const;
    /// When the entry queued behind it has taken over.
    TrackEntry OnInterrupt(Action callback) const;
    /// At each of the animation's events, with its name.
    TrackEntry OnEvent(EventCallback callback) const;
    /// At each event of that name.
    TrackEntry OnEvent(std::string name, Action callback) const;

private:
    std::weak_ptr<Playback> _playback;
};

}  // namespace engine
