#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/time/task.h"
#include "engine/tween/curve.h"

namespace engine {

/// How a leg follows the one before: from the start again, backwards, or on from where that one ended.
BOOST_DEFINE_ENUM_CLASS(LoopType, Restart, Yoyo, Incremental)

namespace detail {

class TweenState;

/// Every kind of value is tweened as four numbers. A single number fills all four.
struct TweenValue {
    TweenValue(float value) : numbers(value) {}
    TweenValue(Vec2 value) : numbers(value, 0, 0) {}
    TweenValue(const Color& value) : numbers(value.r, value.g, value.b, value.a) {}
    explicit TweenValue(const glm::vec4& value) : numbers(value) {}

    operator float() const { return numbers.x; }
    Vec2 AsVec2() const { return {numbers.x, numbers.y}; }
    Color AsColor() const { return {numbers.x, numbers.y, numbers.z, numbers.w}; }

    glm::vec4 numbers;
};

struct TweenOptions {
    Owner target;
    std::string id;
    Curve ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    Action onStart;
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;
    Action onKill;
};

}  // namespace detail

/// A handle on a tween or a sequence. Dropping it ends nothing, and every call on an empty or ended one is harmless.
class TweenHandle {
public:
    /// Waits until the tween has ended in any way, and gives true if it ran to its end.
    struct Awaiter : Wait {
        std::shared_ptr<const detail::TweenState> state;
        bool await_resume() const;
    };

    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    /// True from its making, through its delay, until it completes, is killed or loses its target.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Stops it where it is, without completing it.
    void Kill() const;

    Awaiter operator co_await() const;

protected:
    /// Null for an empty handle.
    detail::TweenOptions* Options() const;

    std::shared_ptr<detail::TweenState> _state;

private:
    friend class Sequence;
};

/// The settings that tweens and sequences share. Make them at once, before the tween runs or joins a sequence.
/// A callback is given as `(this, [this] { ... })` or as one Action, which may be empty; it replaces an earlier one.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// An Ease or an authored Curve. A tween's default is OutQuad, a sequence's Linear.
    Self SetEase(Curve ease) const { return With(&Settings::ease, std::move(ease)); }
    Self SetEase(Ease ease, float overshoot) const { return SetEase(Curve(ease, overshoot)); }
    /// A tween waits once; a sequence waits again in every loop.
    Self SetDelay(float seconds) const { return With(&Settings::delay, seconds); }
    /// Counts legs, so there and back is 2; -1 is endless.
    Self SetLoops(int legs, LoopType type = LoopType::Restart) const {
        With(&Settings::loopType, type);
        return With(&Settings::loops, legs == 0 ? 1 : legs);
    }
    /// The name by which Tween::KillId finds it.
    Self SetId(std::string id) const { return With(&Settings::id, std::move(id)); }
    /// What Tween::Kill and Tween::IsTweening find it by.
    Self SetTarget(Owner target) const { return With(&Settings::target, target); }
    /// Makes it ignore the time scale.
    Self SetRealTime(bool realTime = true) const { return With(&Settings::realTime, realTime); }

    /// After the delay.
    Self OnStart(Action action) const { return With(&Settings::onStart, std::move(action)); }
    Self OnUpdate(Action action) const { return With(&Settings::onUpdate, std::move(action)); }
    /// At the end of every leg.
    Self OnStepComplete(Action action) const { return With(&Settings::onStepComplete, std::move(action)); }
    Self OnComplete(Action action) const { return With(&Settings::onComplete, std::move(action)); }
    /// Only when it is killed: not when it completes or loses its target.
    Self OnKill(Action action) const { return With(&Settings::onKill, std::move(action)); }

    Self OnStart(const auto& owner, auto call) const { return OnStart(Action(owner, std::move(call))); }
    Self OnUpdate(const auto& owner, auto call) const { return OnUpdate(Action(owner, std::move(call))); }
    Self OnStepComplete(const auto& owner, auto call) const { return OnStepComplete(Action(owner, std::move(call))); }
    Self OnComplete(const auto& owner, auto call) const { return OnComplete(Action(owner, std::move(call))); }
    Self OnKill(const auto& owner, auto call) const { return OnKill(Action(owner, std::move(call))); }

private:
    using Settings = detail::TweenOptions;

    template <class T>
    Self With(T Settings::* setting, T value) const {
        if (Settings* options = Options()) options->*setting = std::move(value);
        return Self(_state);
    }
};

}  // namespace engine
