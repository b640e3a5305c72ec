#pragma once

#include "foundation/library.h"
#include "foundation/singleton/singleton.h"

namespace Zelva {

/// The design area, and how much of the world the present screen shows around it.
class ResolutionManager : public PersistentSingleton<ResolutionManager> {
public:
    static constexpr int PPU = 100;
    static constexpr float MAX_ASPECT = 13.0f / 6;
    static constexpr float MIN_ASPECT = 4.0f / 3;
    static constexpr float DEFAULT_ASPECT = 16.0f / 9;
    static constexpr int DEFAULT_SAFETY_AREA_WIDTH = 1280;
    static constexpr int DEFAULT_SAFETY_AREA_HEIGHT = 720;
    static constexpr Vec2 DESIGN_AREA{DEFAULT_SAFETY_AREA_WIDTH, DEFAULT_SAFETY_AREA_HEIGHT};

    /// Half the width and height of the visible game area, in world units. Zero until a camera has been sized.
    Vec2 GameRealSize() const { return _gameRealSize; }
    void SetGameRealSize(Vec2 size) { Publish(_gameRealSize, size); }
    /// The same area in screen pixels.
    Vec2 GameRealResolution() const { return _gameRealResolution; }
    void SetGameRealResolution(Vec2 resolution) { Publish(_gameRealResolution, resolution); }

    /// Raised just before either value changes.
    Event<> OnChangedResolution;
    Vec2 currentSafetyArea = DESIGN_AREA;

private:
    void Publish(Vec2& stored, Vec2 value);

    Vec2 _gameRealSize;
    Vec2 _gameRealResolution;
};

}  // namespace Zelva
