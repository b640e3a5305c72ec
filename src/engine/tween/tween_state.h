#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween_handle.h"

// What the handles in tween.h point at. Internal to the engine.
namespace engine::detail {

/// The time line of a tween: delay, legs and callbacks. By itself it changes nothing, and serves as a timer.
class TweenState {
public:
    TweenState(Owner owner, float seconds) : _seconds(std::max(seconds, 0.0f)), _owner(owner) {}
    virtual ~TweenState() = default;

    bool IsActive() const { return IsLive() && !_complete; }
    bool IsComplete() const { return _complete; }
    /// The delay and all legs.
    float TotalSeconds() const { return LeadSeconds() + LegSeconds() * options.loops; }

    void Advance(float seconds) { Seek(_elapsed += seconds); }
    /// Goes to a time since its making. Only a sequence ever goes backwards.
    void Seek(double time);
    /// Puts the start value back, ready to run again.
    void Rewind();
    void Kill();
    /// Ends it without notice, and lets go of whatever its callbacks hold, which may be a handle on itself.
    virtual void Release();

    TweenOptions options;
    bool isNested = false;  // a sequence drives it

protected:
    bool IsLive() const { return !_ended && _owner; }
    virtual float LeadSeconds() const { return options.delay; }
    virtual float LegSeconds() const { return _seconds; }
    virtual void Begin() {}
    /// `progress` is eased, and may leave 0 to 1.
    virtual void Show(int leg, float progress) {}
    virtual void ShowStart() { Show(0, 0); }

    float _seconds;

private:
    int LegsDoneAfter(double played) const;
    void ShowLeg(int leg, float fraction);

    Owner _owner;
    double _elapsed = 0;
    int _legsDone = 0;
    bool _started = false;
    bool _complete = false;
    bool _ended = false;
};

/// A tween that changes one value.
class ValueTween : public TweenState {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(TweenValue)>;
    /// The value at a progress, where it is not on the straight line between the two ends.
    using Route = std::function<Vec2(Vec2 from, Vec2 to, float progress)>;

    ValueTween(Owner target, Getter get, Setter set, TweenValue to, float seconds);

    void StartFrom(TweenValue start);
    /// Swaps the ends: the value given becomes the start.
    void Reverse();
    void Release() override;

    bool isRelative = false;
    bool isAngle = false;  // takes the shorter way round, unless relative
    Route route;

private:
    void Begin() override;
    void Show(int leg, float progress) override;

    Getter _get;
    Setter _set;
    std::optional<glm::vec4> _from;
    glm::vec4 _to;
    bool _endsAreKnown = false;
};

/// A time line of other tweens.
class SequenceState : public TweenState {
public:
    explicit SequenceState(Owner owner);

    void Insert(float time, std::shared_ptr<TweenState> tween);
    void Append(std::shared_ptr<TweenState> tween) { Insert(_lastAppended = _seconds, std::move(tween)); }
    void Join(std::shared_ptr<TweenState> tween) { Insert(_lastAppended, std::move(tween)); }
    void Release() override;

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    float LeadSeconds() const override { return 0; }
    float LegSeconds() const override { return options.delay + _seconds; }
    void Show(int leg, float progress) override;
    void ShowStart() override;

    std::vector<Entry> _entries;  // by start
    float _lastAppended = 0;
    float _shownProgress = 0;
    int _shownLeg = 0;
};

/// Adds a tween to those that run, after all that are there.
void StartTween(std::shared_ptr<TweenState> tween);

}  // namespace engine::detail
