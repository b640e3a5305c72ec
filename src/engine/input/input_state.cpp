/*
 * Queues fingers as strokes and keys as edges, and lets Advance take one step from each queue a
 * frame. That spreads a burst of events over several frames instead of folding it into one. Wheel
 * and text just add up until the next Advance.
 */
#include "engine/input/input_state.h"

namespace engine {

void InputState::FingerDown(Vec2 position) {
    if (!IsFingerDown()) _strokes.push_back({position, position});
}

void InputState::FingerMove(Vec2 position) {
    if (IsFingerDown()) {
        _strokes.back().latest = position;
    } else {
        _hover = position;
    }
}

void InputState::FingerUp(Vec2 position) {
    if (!IsFingerDown()) return;
    _strokes.back().latest = position;
    _strokes.back().lifted = true;
}

void InputState::SetKey(Key key, bool held) {
    KeyState& state = _keys.at(static_cast<size_t>(key));
    // Compared with the last queued edge, not with held, so key repeats add nothing, while down
    // and up within one frame queue true, false.
    const bool latest = state.pending.empty() ? state.held : state.pending.back();
    if (held != latest) state.pending.push_back(held);
}

void InputState::ReleaseAll() {
    if (IsFingerDown()) _strokes.back().lifted = true;
    for (size_t key = 0; key < _keys.size(); ++key) SetKey(static_cast<Key>(key), false);
}

void InputState::Advance() {
    _touch = NextTouch();
    if (_touch) {
        _position = _touch->position;
    } else if (_hover) {
        _position = *std::exchange(_hover, std::nullopt);
    }

    for (KeyState& key : _keys) {
        // Copied even with no edge waiting, or GetKeyDown would stay true for as long as the key
        // is held.
        key.wasHeld = key.held;
        if (key.pending.empty()) continue;
        key.held = key.pending.front();
        key.pending.pop_front();
    }
    _wheel = std::exchange(_pendingWheel, 0.f);
    _text = std::exchange(_pendingText, {});
}

std::optional<Touch> InputState::NextTouch() {
    // An ended touch is followed by an empty frame even if another stroke waits, so two quick taps
    // show as Began, Ended, none, Began.
    if (_strokes.empty() || (_touch && _touch->IsLifted())) return std::nullopt;

    const Stroke stroke = _strokes.front();
    // The stroke stays queued, so one that is already lifted still shows Began now and Ended in
    // the next frame.
    if (!_touch) return Touch{.position = stroke.start, .phase = TouchPhase::Began};

    // _position is still last frame's, as Advance updates it after this call.
    Touch touch{.position = stroke.latest, .deltaPosition = stroke.latest - _position};
    if (stroke.lifted) {
        touch.phase = TouchPhase::Ended;
        _strokes.pop_front();
    } else {
        touch.phase = stroke.latest == _position ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return touch;
}

}  // namespace engine
