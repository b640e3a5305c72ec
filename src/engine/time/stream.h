#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/time/task.h"

/// Calls that come again, or later. Each lasts until it is disposed or its owner dies, also while the owner is
/// inactive. None is called in the frame in which it was made, except a watch with its first value.
namespace engine::Stream {

/// What the others are made of: at every such moment asks `isDue` (empty means yes), and calls the action if so.
Subscription Poll(Moment moment, Action action, std::function<bool()> isDue = {}, bool once = false);

/// True each time that another `count` frames, or seconds of game time, have passed.
std::function<bool()> FramesPassed(int count);
std::function<bool()> SecondsPassed(float seconds);

template <class O, class F>
Subscription EveryUpdate(const O& owner, F call) {
    return Poll(Moment::Update, {owner, std::move(call)});
}

template <class O, class F>
Subscription EveryLateUpdate(const O& owner, F call) {
    return Poll(Moment::LateUpdate, {owner, std::move(call)});
}

template <class O, class F>
Subscription EveryFixedStep(const O& owner, F call) {
    return Poll(Moment::FixedStep, {owner, std::move(call)});
}

/// Every frame in which the component's object is active.
template <class C, class F>
Subscription WhileActive(const C& component, F call, Moment moment = Moment::Update) {
    return Poll(moment, {component, std::move(call)},
                [component] { return component->Object()->IsActiveInHierarchy(); });
}

template <class O, class F>
Subscription AfterFrames(const O& owner, int count, F call, Moment moment = Moment::Update) {
    return Poll(moment, {owner, std::move(call)}, FramesPassed(count), true);
}

template <class O, class F>
Subscription EveryFrames(const O& owner, int count, F call) {
    return Poll(Moment::Update, {owner, std::move(call)}, FramesPassed(count));
}

template <class O, class F>
Subscription After(const O& owner, float seconds, F call) {
    return Poll(Moment::Update, {owner, std::move(call)}, SecondsPassed(seconds), true);
}

template <class O, class F>
Subscription Interval(const O& owner, float seconds, F call) {
    return Poll(Moment::Update, {owner, std::move(call)}, SecondsPassed(seconds));
}

/// Reads a value once a frame, and calls with it whenever it differs from the one before.
template <class O, class Read, class F>
Subscription WatchChanges(const O& owner, Read read, F call) {
    using Value = std::decay_t<std::invoke_result_t<Read&>>;
    return EveryUpdate(owner,
                       [read, onChange = Callback<Value>(owner, std::move(call)), last = Value(read())]() mutable {
                           Value value = read();
                           if (value == last) return;
                           last = value;
                           onChange(value);
                       });
}

/// The same, but calls at once with the present value too.
template <class O, class Read, class F>
Subscription Watch(const O& owner, Read read, F call) {
    Subscription subscription = WatchChanges(owner, read, call);
    Callback<std::decay_t<std::invoke_result_t<Read&>>>(owner, std::move(call))(read());
    return subscription;
}

/// For the frame loop.
void Deliver(Moment moment);

}  // namespace engine::Stream
