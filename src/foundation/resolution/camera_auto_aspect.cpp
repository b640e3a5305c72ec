/*
 * Fits a camera to the design area, cuts its viewport to the usable range of aspects and reports
 * the visible size to the `ResolutionManager`. In a refresh `SetCameraSize` must run first,
 * because the later steps read the `_halfView` it sets.
 */
#include "foundation/resolution/camera_auto_aspect.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva {
namespace {

/// The largest part of a screen-shaped area whose aspect is within the usable range.
Vec2 ClampAspect(Vec2 size) {
    const float aspect = Screen::Aspect();
    // With limits of 4:3 and 13:6, a screen of 3000 by 1200 is cut to 2600 by 1200, and one of
    // 1000 by 1000 to 1000 by 750.
    if (aspect > ResolutionManager::MAX_ASPECT) return {size.y * ResolutionManager::MAX_ASPECT, size.y};
    if (aspect < ResolutionManager::MIN_ASPECT) return {size.x, size.x / ResolutionManager::MIN_ASPECT};
    return size;
}

}  // namespace

REGISTER_COMPONENT(CameraAutoAspect);
REGISTER_COMPONENT(DCameraAutoAspect);
REGISTER_COMPONENT(BackgroundCameraAutoSize);

void CameraAutoAspect::Awake() {
    _camera = GetComponent<Camera>();
    SetSafetyArea(ResolutionManager::DESIGN_AREA);
    RefreshResolution();
}

void CameraAutoAspect::Update() {
    if (isRefreshPerUpdate) return RefreshResolution();
    // A zoom has taken over the camera's size, but the bars must still follow the window.
    _camera->viewport = Rect::FromCenter({0.5f, 0.5f}, GetRealGameResolution() / Screen::Size());
}

void CameraAutoAspect::SetSafetyArea(Vec2 area) {
    ResolutionManager::Instance()->currentSafetyArea = _deviceSafetyArea = area;
}

void CameraAutoAspect::RefreshResolution() {
    SetCameraSize(_deviceSafetyArea);
    const Vec2 gameSize = GetRealGameSize();
    ResolutionManager::Instance()->SetGameRealSize(gameSize);
    ResolutionManager::Instance()->SetGameRealResolution(GetRealGameResolution());
    SetViewportRect(gameSize);
}

void CameraAutoAspect::SetCameraSize(Vec2 areaSize) {
    const float aspect = Screen::Aspect();
    const Vec2 area = areaSize / static_cast<float>(ResolutionManager::PPU);
    // Narrow screens fit the area's width: 18 units at an aspect of 1.5 need a view 12 high. Wider
    // ones fit its height.
    _camera->orthographicSize =
        SizeForViewHeight(aspect <= ResolutionManager::DEFAULT_ASPECT ? area.x / aspect : area.y);
    _halfView = Vec2(aspect, 1) * _camera->orthographicSize;
}

Vec2 CameraAutoAspect::GetRealGameSize() const { return ClampAspect(_halfView); }

Vec2 CameraAutoAspect::GetRealGameResolution() { return ClampAspect(Screen::Size()); }

void CameraAutoAspect::SetViewportRect(Vec2 gameSize) {
    // Both sizes are halves, so the quotient is the share of the screen: at an aspect of 3, a
    // limit of 13:6 leaves about 0.72 of the width.
    _camera->viewport = Rect::FromCenter({0.5f, 0.5f}, gameSize / _halfView);
    if (Screen::Aspect() <= ResolutionManager::MIN_ASPECT) {
        // The size now spans the shortened viewport and not the whole screen, so it follows from
        // the width: 12 units at 4:3 give 4.5.
        _camera->orthographicSize = _deviceSafetyArea.x / ResolutionManager::PPU * 0.5f / ResolutionManager::MIN_ASPECT;
    }
}

void DCameraAutoAspect::Describe(Fields& fields) {
    CameraAutoAspect::Describe(fields);
    fields("ratio", ratio)("limitCamSize", _limitCamSize);
}

void BackgroundCameraAutoSize::Update() {
    if (isRefreshUpdate) FollowCameraSize();
}

void BackgroundCameraAutoSize::FollowCameraSize() {
    // Without a main camera the present size stays.
    if (const auto main = Camera::Main()) GetComponent<Camera>()->orthographicSize = main->orthographicSize;
}

}  // namespace Zelva
