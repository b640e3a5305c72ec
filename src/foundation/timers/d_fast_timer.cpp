/*
 * Sets the game's speed from a button or the space key, and shows it in an optional text.
 */
#include "foundation/timers/d_fast_timer.h"

#include "engine/input/input.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Zelva {

REGISTER_COMPONENT(DFastTimer);

void DFastTimer::Describe(Fields& fields) { fields("button", _button)("text", _text)("Speed", Speed); }

void DFastTimer::Start() { _button->onClick.Add(this, &DFastTimer::OnClick); }

void DFastTimer::Update() {
    // Applied in each frame while the key is down, so it overrides a speed chosen by button until
    // the release sets 1.
    if (Input::GetKey(Key::Space)) SetSpeed(Speed);
    if (Input::GetKeyUp(Key::Space)) Reset();
}

void DFastTimer::OnClick() {
    constexpr std::array SPEEDS{1.0f, 3.0f, 5.0f};
    _step = (_step + 1) % SPEEDS.size();
    SetSpeed(SPEEDS[_step]);
}

void DFastTimer::SetSpeed(float speed) {
    Time::SetScale(speed);
    // Tweens have a clock of their own, so both scales change together.
    TweenClock::SetScale(speed);
    ViewUpdate();
}

void DFastTimer::ViewUpdate() {
    if (_text) _text->text = fmt::format("X {}", Time::Scale());
}

}  // namespace Zelva
