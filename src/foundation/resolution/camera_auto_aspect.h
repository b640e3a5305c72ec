#pragma once

#include "foundation/library.h"

namespace engine {
class Camera;
}

namespace Zelva {

/// Sizes its camera so that the design area stays in view, with bars on screens beyond 4:3 and 13:6, and tells the
/// ResolutionManager what is visible.
class CameraAutoAspect : public Component {
public:
    void Describe(Fields& fields) override { fields("isRefreshPerUpdate", isRefreshPerUpdate); }

    /// The design area in pixels, from the next refresh on.
    void SetSafetyArea(Vec2 area);
    void RefreshResolution();

    /// Switch it off while animating the camera's size.
    bool isRefreshPerUpdate = true;

protected:
    /// The camera's size for a view of that height in world units.
    virtual float SizeForViewHeight(float height) const { return height * 0.5f; }

private:
    void Awake() override;
    void Update() override;

    void SetCameraSize(Vec2 areaSize);
    Vec2 GetRealGameSize() const;
    static Vec2 GetRealGameResolution();
    void SetViewportRect(Vec2 gameSize);

    Ref<Camera> _camera;
    Vec2 _deviceSafetyArea;
    Vec2 _halfView;  // of the whole screen, in world units
};

/// The house's and the garden's variant, with a divisor and an upper limit for the camera's size.
class DCameraAutoAspect : public CameraAutoAspect {
public:
    void Describe(Fields& fields) override;

    float ratio = 2;

private:
    float SizeForViewHeight(float height) const override { return std::min(height / ratio, _limitCamSize); }

    float _limitCamSize = 100;
};

/// Keeps a second camera, drawn behind the main one, at the main camera's size.
class BackgroundCameraAutoSize : public Component {
public:
    void Describe(Fields& fields) override { fields("isRefreshUpdate", isRefreshUpdate); }
    void SetRefreshUpdate(bool enable) { isRefreshUpdate = enable; }

    bool isRefreshUpdate = true;

private:
    void Start() override { FollowCameraSize(); }
    void Update() override;
    void FollowCameraSize();
};

}  // namespace Zelva
