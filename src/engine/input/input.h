#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as of this frame. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};  // since the last frame
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Escape is the back key.
enum class Key { Escape, Left, Right, Up, Down, Space, Enter, Backspace, Delete, RightMouseButton, Count };

/// What the player does in this frame. There is one finger, and the mouse is that finger. A touch begins in one frame,
/// ends in a later one (where it is still listed), and is followed by a frame without touches.
namespace Input {

std::optional<Touch> CurrentTouch();
int TouchCount();
/// Throws unless `index` is below TouchCount().
Touch GetTouch(int index = 0);

/// The mouse mirrors the finger, and so does not count as a device of its own.
constexpr bool MousePresent() { return false; }
/// Where the finger is, or last was.
Vec2 MousePosition();
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
/// Notches turned in this frame; positive is away from the player.
float WheelDelta();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// The UTF-8 text typed in this frame. Enter and Backspace are keys, not text.
const std::string& TypedText();

/// How far a finger may slide from where it went down and still tap, in world units: small children's fingers slide.
/// The world and the UI keep the same reach.
constexpr float TAP_REACH = 0.25f;
/// The tap's reach in screen pixels, on a screen that shows `unitsHigh` world units from its bottom to its top: 25
/// pixels at 1280 x 720 with 7.2 units, and more on a larger screen or a closer view.
float TapReach(float unitsHigh);

}  // namespace Input

/// Where a window, the driver or a test puts raw events. They show in `Input` from the next update on.
namespace InputFeed {

void FingerDown(Vec2 position);
void FingerMove(Vec2 position);
void FingerUp(Vec2 position);
void KeyDown(Key key);
void KeyUp(Key key);
void Wheel(float notches);
void Text(const std::string& text);
/// Lifts the finger and every key: their releases will go to another window.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
