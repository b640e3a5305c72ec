#pragma once

namespace engine::TweenClock {

/// The speed of all tweens, on top of the game's time scale. It also holds for those that run on real time.
void SetScale(float scale);

}  // namespace engine::TweenClock
