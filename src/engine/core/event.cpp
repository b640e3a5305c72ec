/*
 * Ends listeners through the Link they share with their handles. The handle holds it weakly, so a
 * Link that is gone counts as ended.
 */
#include "engine/core/event.h"

namespace engine {

void Subscription::Dispose() {
    if (const auto link = _link.lock()) link->ended = true;
}

Subscription::operator bool() const {
    const auto link = _link.lock();
    return link && link->IsLive();
}

void Subscriptions::Add(Subscription subscription) {
    // Sweeps out ended handles, so a long-lived set does not pile them up.
    std::erase_if(_subscriptions, std::logical_not());
    _subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Dispose() {
    for (Subscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

bool Subscriptions::IsEmpty() const { return std::ranges::all_of(_subscriptions, std::logical_not()); }

}  // namespace engine
