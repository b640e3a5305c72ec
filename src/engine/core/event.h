#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A handle on a listener, a stream or a timed step. Dropping the handle ends nothing; Dispose does, and is always
/// harmless.
class Subscription {
public:
    /// What the handle and the running thing share.
    struct Link {
        Owner owner;
        bool ended = false;
        bool IsLive() const { return !ended && owner; }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : _link(std::move(link)) {}

    void Dispose();
    /// True until it has ended, has been disposed or has lost its owner.
    explicit operator bool() const;

private:
    std::weak_ptr<Link> _link;
};

/// Subscriptions that end together. The set can be filled again after Dispose.
class Subscriptions {
public:
    void Add(Subscription subscription);
    void operator+=(Subscription subscription) { Add(std::move(subscription)); }
    void Dispose();
    bool IsEmpty() const;

private:
    std::vector<Subscription> _subscriptions;
};

/// A list of listeners, called in the order they were added. The list may change during a call: a listener removed
/// then is not called any more, and one added then waits for the next call.
template <class... Args>
class Event {
public:
    template <class O, class F>
    Subscription Add(const O& owner, F function) {
        return Add(Callback<Args...>(owner, std::move(function)));
    }

    Subscription Add(Callback<Args...> callback) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->IsLive(); });
        _listeners.push_back(std::make_shared<Listener>(Listener{{callback.GetOwner()}, std::move(callback)}));
        return Subscription(_listeners.back());
    }

    /// Removes every listener of that owner.
    void Remove(Owner owner) {
        for (const auto& listener : _listeners) listener->ended |= listener->owner == owner;
    }

    void RemoveAll() {
        for (const auto& listener : _listeners) listener->ended = true;
        _listeners.clear();
    }

    bool HasListeners() const {
        return std::ranges::any_of(_listeners, [](const auto& listener) { return listener->IsLive(); });
    }

    void Invoke(Args... args) const {
        if (_listeners.empty()) return;
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (!listener->ended) listener->callback(args...);
        }
    }

private:
    struct Listener : Subscription::Link {
        Callback<Args...> callback;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
