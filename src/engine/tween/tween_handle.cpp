/*
 * Passes calls on to the shared state, and answers false or null where a handle is empty.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_state.h"

namespace engine {

bool TweenHandle::IsActive() const { return _state && _state->IsActive(); }

void TweenHandle::Kill() const {
    // The kill notice may overwrite this handle.
    if (const auto state = _state) state->Kill();
}

detail::TweenOptions* TweenHandle::Options() const { return _state ? &_state->options : nullptr; }

TweenHandle::Awaiter TweenHandle::operator co_await() const {
    // The awaiter holds the state itself, whose completion mark outlasts its release from the
    // running list.
    return {Until([handle = *this] { return !handle.IsActive(); }), _state};
}

bool TweenHandle::Awaiter::await_resume() const { return state && state->IsComplete(); }

}  // namespace engine
