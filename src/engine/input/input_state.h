#pragma once

#include <array>
#include <deque>

#include "engine/input/input.h"

namespace engine {

/// Turns raw events, which come at any rate, into one state a frame. No press is lost, however short it was.
class InputState {
public:
    struct KeyState {
        bool held = false;
        bool wasHeld = false;
        std::deque<bool> pending;  // edges that are still to come, one a frame
    };

    void FingerDown(Vec2 position);
    void FingerMove(Vec2 position);
    void FingerUp(Vec2 position);
    void SetKey(Key key, bool held);
    void AddWheel(float notches) { _pendingWheel += notches; }
    void AddText(const std::string& text) { _pendingText += text; }
    void ReleaseAll();

    /// Moves on to the next frame.
    void Advance();

    const std::optional<Touch>& CurrentTouch() const { return _touch; }
    Vec2 Position() const { return _position; }
    const KeyState& StateOf(Key key) const { return _keys.at(static_cast<size_t>(key)); }
    float Wheel() const { return _wheel; }
    const std::string& Text() const { return _text; }

private:
    /// A press, from the finger's landing to the latest that is known of it.
    struct Stroke {
        Vec2 start;
        Vec2 latest;
        bool lifted = false;
    };

    bool IsFingerDown() const { return !_strokes.empty() && !_strokes.back().lifted; }
    std::optional<Touch> NextTouch();

    std::deque<Stroke> _strokes;
    std::optional<Touch> _touch;
    Vec2 _position{};
    std::optional<Vec2> _hover;  // a mouse that moved with no button held
    std::array<KeyState, static_cast<size_t>(Key::Count)> _keys;
    float _wheel = 0;
    float _pendingWheel = 0;
    std::string _text;
    std::string _pendingText;
};

}  // namespace engine
