#pragma once

#include "foundation/library.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// Scrolls the camera that it is on inside a boundary: it follows a drag, and glides on after it.
class ScrollMovement : public Component {
public:
    static constexpr float DirectionForceReduceRate = 0.935f;  ///< a frame
    static constexpr float DirectionForceMin = 0.001f;

    void Describe(Fields& fields) override;

    /// Switching it off also ends the drag and the glide.
    void SetEnable(bool active);
    void CameraPositionMoveStart(Vec2 position);
    void CameraPositionMoveProgress(Vec2 position);
    void CameraPositionMoveEnd();
    /// One frame of a drag by the mouse alone.
    void ControlCameraPosition();
    void SetCameraMove(Vec2 position, Action oncompleted, float duration);
    /// For a view that has grown past the boundary. A camera that is switched off stays where it was put.
    void KeepInBoundary();
    Vec2 GetCameraPositionInBoundary(Vec2 point) const { return Clamped(point, 0); }

    void SetDirectionForce(Vec2 position) { _directionForce = position; }
    void SetBoundary(Ref<BoxCollider> box) { _boundary = box; }
    /// How much wider the boundary is while the finger is down.
    void SetHorizontalOffset(float offset) { _horizontalOffset = offset; }

protected:
    bool _enable = false;

private:
    void Start() override { _enable = true; }
    void Update() override;
    void ReduceForce();
    void FollowForce();
    Vec2 Clamped(Vec2 point, float offsetY) const;

    Ref<BoxCollider> _boundary;
    Vec2 _startPosition{0, 0};
    Vec2 _directionForce{0, 0};
    float _sensitivity = 0.5f;
    float _horizontalOffset = 0;
    float _offsetX = 0;
    float _offsetY = 0;
    bool _horizontal = true;
    bool _vertical = false;
    bool _userMoveInput = false;
};

/// A world's camera, as the finger sees it.
class CameraMovement : public ScrollMovement {
public:
    void OnPress(Vec2 position);
    void OnDrag(Vec2 position);
    void OnRelease(Vec2 position);
};

}  // namespace Tuvani::Velvetpaw
