#pragma once

#include "foundation/library.h"

namespace Zelva {

/// Counts game time up to an end, whenever its holder calls OnUpdate.
class DTimer {
public:
    void Init(float endTime);
    void Reset() { Init(_endTime); }
    void Stop();
    void Play() { Pause = false; }
    void OnUpdate();

    float CurrentTime() const { return _currentTime; }
    bool IsEnd() const { return _isEnd; }
    /// May pass 1 by the last frame's time.
    float Percent() const { return _currentTime / _endTime; }

    bool Pause = false;

private:
    float _endTime = 0;
    float _currentTime = 0;
    bool _isEnd = false;
};

/// A DTimer to place in a scene.
class DTimerObject : public Component {
public:
    void Describe(Fields& fields) override { fields("TotalTime", TotalTime); }
    void OnTimerUpdate() { _timer.OnUpdate(); }
    bool IsEnd() const { return _timer.IsEnd(); }

    float TotalTime = 0;

private:
    void Start() override { _timer.Init(TotalTime); }

    DTimer _timer;
};

}  // namespace Zelva
