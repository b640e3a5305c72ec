/*
 * Counts frame time until the end is reached.
 */
#include "foundation/timers/d_timer.h"

namespace Zelva {

REGISTER_COMPONENT(DTimerObject);

void DTimer::Init(float endTime) {
    *this = {};
    _endTime = endTime;
}

void DTimer::Stop() {
    Reset();
    // Set after Reset, which clears the pause too.
    Pause = true;
}

void DTimer::OnUpdate() {
    if (_isEnd || Pause) return;
    _currentTime += Time::Delta();
    // An end time of 0 still needs some time to pass.
    _isEnd = _currentTime > 0 && _currentTime >= _endTime;
}

}  // namespace Zelva
