#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/pose.h"

namespace engine {

/// How far an animation has played and faded in.
struct Playhead {
    const Animation* animation = nullptr;  ///< null for the empty animation
    bool loop = false;
    double time = 0;
    float timeScale = 1;
    float mixDuration = 0;
    float mixTime = 0;

    float Duration() const { return animation ? animation->duration : mixDuration; }
    PoseLayer Layer() const;
};

/// What a TrackEntry stands for.
struct Playback : Playhead {
    std::shared_ptr<const SkeletonData> data;  ///< keeps the animation alive while its callbacks run
    double reported = -1;                      ///< events up to this time have fired
    double takesOverAt = 0;                    ///< while queued: in the time of the entry before it
    bool started = false;
    Event<> onStart;
    Event<> onComplete;
    Event<> onInterrupt;
    Event<const std::string&> onEvent;
};

/// Plays one animation after another, and remembers those that are still fading out.
class Track {
public:
    using Entry = std::shared_ptr<Playback>;

    const Entry& Current() const { return _current; }
    /// The entry that a newly queued one would follow, or null.
    const Entry& Last() const { return _queue.empty() ? _current : _queue.back(); }

    void Set(Entry entry);
    void Add(Entry entry, float delay);
    void Clear();
    /// Runs the callbacks, which may change this track in any way.
    void Advance(float seconds);
    void ApplyTo(Pose& pose) const;

private:
    void Begin(Entry entry);
    void AdvanceFades(float seconds);
    bool StartCurrent();
    void ReportUpToNow(const Entry& entry);

    Entry _current;
    std::deque<Entry> _queue;
    std::vector<Playhead> _fading;  // oldest first
    mutable std::vector<PoseLayer> _layers;
};

}  // namespace engine
