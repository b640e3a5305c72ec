/*
 * Turns the touches noted during a step into enter, stay and exit events, by comparing them with
 * the pairs kept from the step before.
 */
#include "engine/physics/contact_book.h"

namespace engine {

bool ContactBook::IsHeardBy(const Collider& collider) const {
    return (collider.*_enter).HasListeners() || (collider.*_stay).HasListeners() || (collider.*_exit).HasListeners();
}

void ContactBook::Note(Collider& one, Collider& other) {
    // The lower number goes first, so that (a, b) and (b, a) become the same key and count as one
    // pair.
    if (one._appearance > other._appearance) return Note(other, one);
    _noted.push_back({{one._appearance, other._appearance}, &one, &other});
}

void ContactBook::Deliver() {
    // The list is emptied before any listener runs, so what a listener notes belongs to the next
    // step.
    std::vector<Pair> now = std::exchange(_noted, {});
    std::ranges::sort(now, {}, &Pair::appearances);
    now.erase(std::ranges::unique(now, {}, &Pair::appearances).begin(), now.end());
    const std::vector<Pair> before = std::exchange(_touching, {});
    const auto isAmong = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.appearances, {}, &Pair::appearances);
    };

    for (const Pair& pair : before) {
        if (pair.first && pair.second && !isAmong(now, pair)) pair.Tell(_exit);
    }
    for (const Pair& pair : now) {
        // An earlier listener may have put one of the two away.
        const bool isOld = isAmong(before, pair);
        const bool isCurrent = pair.IsCurrent();
        // An old pair that a listener has just disabled is kept, so that its exit follows in the
        // next step. A new one is dropped, as it never had an enter.
        if (isOld || isCurrent) _touching.push_back(pair);
        if (isCurrent) pair.Tell(isOld ? _stay : _enter);
    }
}

bool ContactBook::Pair::IsCurrent() const {
    return first && second && appearances == std::pair(first->_appearance, second->_appearance);
}

void ContactBook::Pair::Tell(Notice notice) const {
    ((*first).*notice).Invoke(second);
    ((*second).*notice).Invoke(first);
}

}  // namespace engine
