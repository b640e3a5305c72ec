#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Remembers which pairs of colliders touch, and tells them of each change. It knows nothing of shapes or bodies, so
/// resizing one or changing a body's type never breaks a contact.
class ContactBook {
public:
    using Notice = Event<Ref<Collider>> Collider::*;

    ContactBook(Notice enter, Notice stay, Notice exit) : _enter(enter), _stay(stay), _exit(exit) {}

    bool IsHeardBy(const Collider& collider) const;
    /// These two touch in the present step. Saying so twice is harmless.
    void Note(Collider& one, Collider& other);
    /// Ends the step: exits first, then enters and stays, in the order in which the colliders were enabled.
    void Deliver();

private:
    struct Pair {
        /// A collider that was switched off and on is a new one, so that a pooled object enters afresh.
        std::pair<uint64_t, uint64_t> appearances;
        Ref<Collider> first;
        Ref<Collider> second;

        bool IsCurrent() const;
        void Tell(Notice notice) const;
    };

    Notice _enter;
    Notice _stay;
    Notice _exit;
    std::vector<Pair> _noted;
    std::vector<Pair> _touching;  // sorted
};

}  // namespace engine
