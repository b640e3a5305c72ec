/*
 * Puts free functions in front of one InputState: InputFeed writes raw events into it, and Input
 * reads the frame it last worked out. Only the hook's Advance, in the input phase, carries fed
 * events over to the readers, so their answers hold still between two advances.
 */
#include "engine/input/input.h"

#include "engine/core/frame.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

InputState& State() { return PerRun<InputState>(); }

const FrameHook hook{Phase::Input, [] { State().Advance(); }};

}  // namespace

namespace Input {

std::optional<Touch> CurrentTouch() { return State().CurrentTouch(); }
int TouchCount() { return CurrentTouch() ? 1 : 0; }

// TouchCount is 0 or 1, so 0 is the sole index that can pass, and the check also keeps an empty
// optional from being dereferenced.
Touch GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) throw std::out_of_range(fmt::format("There is no touch {}", index));
    return *CurrentTouch();
}

Vec2 MousePosition() { return State().Position(); }
// In the frame a touch ends it is still listed, so this is already false while GetMouseButtonUp is
// true.
bool GetMouseButton() { return CurrentTouch() && !CurrentTouch()->IsLifted(); }
bool GetMouseButtonDown() { return CurrentTouch() && CurrentTouch()->phase == TouchPhase::Began; }
bool GetMouseButtonUp() { return CurrentTouch() && CurrentTouch()->IsLifted(); }
float WheelDelta() { return State().Wheel(); }

bool GetKey(Key key) { return State().StateOf(key).held; }
bool GetKeyDown(Key key) { return GetKey(key) && !State().StateOf(key).wasHeld; }
bool GetKeyUp(Key key) { return !GetKey(key) && State().StateOf(key).wasHeld; }
const std::string& TypedText() { return State().Text(); }

float TapReach(float unitsHigh) { return TAP_REACH * static_cast<float>(Screen::Height()) / unitsHigh; }

}  // namespace Input

namespace InputFeed {

void FingerDown(Vec2 position) { State().FingerDown(position); }
void FingerMove(Vec2 position) { State().FingerMove(position); }
void FingerUp(Vec2 position) { State().FingerUp(position); }
void KeyDown(Key key) { State().SetKey(key, true); }
void KeyUp(Key key) { State().SetKey(key, false); }
void Wheel(float notches) { State().AddWheel(notches); }
void Text(const std::string& text) { State().AddText(text); }
void ReleaseAll() { State().ReleaseAll(); }

}  // namespace InputFeed
}  // namespace engine
