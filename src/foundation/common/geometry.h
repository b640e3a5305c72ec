#pragma once

#include "foundation/library.h"

namespace engine {
class BoxCollider;
class Camera;
class Collider;
class Picture;
class RectTransform;
}  // namespace engine

namespace Zelva {
class UserInput;
}

/// Poses, sizes, touches against colliders, boundaries and paths.
namespace Zelva::DCommon {

void LocalReset(Ref<SceneObject> tr);
void DestroyChild(Ref<SceneObject> go);
/// Makes a UI element fill its parent.
void Stretch(Ref<RectTransform> rectTransform);
void AllRelease(Ref<UserInput> userInput);

/// Keeps the object on the target, `offset` away in the world, from now until the subscription ends or either is
/// gone. A thing lifted out of its layout stays on its place there when the screen changes shape, and a hand stays on
/// what it points at.
Subscription StayOn(Ref<SceneObject> object, Ref<SceneObject> target, Vec2 offset = {});

/// Turns the object's x axis towards the point, and then by `axis` degrees more.
void LookTarget2D(Ref<SceneObject> transform, Vec2 point, float axis = 0);
Vec2 DirectionToTarget(Vec2 start, Vec2 target, bool nomalized);
inline Vec2 DirectionToTarget2D(Vec2 start, Vec2 target, bool nomalized) {
    return DirectionToTarget(start, target, nomalized);
}

/// In world units.
Vec2 GetSpriteSize(const Picture& sprite);
Vec2 GetComponentSpriteSize(Ref<SceneObject> go);
/// In pixels.
Vec2 GetDesignSize();
/// Where the main camera shows the point, measured from the middle of a canvas.
Vec2 WorldToViewportPoint(Vec2 worldPoint, Ref<RectTransform> canvasRectTransform);
bool IsVisible(Ref<Camera> c, Ref<SceneObject> target);

/// Whether the collider's bounds hold the finger that is on a UserInput, or a given point.
bool ContainsHandPosition(Ref<Collider> col);
bool ContainsHandPosition(Ref<Collider> col, Vec2 position);
Vec2 GetTouchLocalPosition(Ref<SceneObject> parent, Vec2 addPosition = {});

/// In the collider's local units.
Vec2 BoxCollider2DRandomPoint(Ref<BoxCollider> col);
/// In the world.
Vec2 BoundRandomPoint(Ref<Collider> col);
/// Clamps a world position into the boundary, whose width and height first grow by the offsets.
Vec2 GetPositionInBoundary(Ref<BoxCollider> boundary, Vec2 nextPosition, float offsetx = 0, float offsety = 0);
/// Clamps a position so that one box stays inside another that stands at the origin.
Vec2 GetBoxBoundaryMovePosition(Ref<BoxCollider> target, Ref<BoxCollider> boundary, Vec2 nextPositionm);

/// A point of a quadratic Bezier curve.
Vec2 GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time);
/// At least two points from start to end, bending towards the corner (end.x, start.y).
std::vector<Vec2> GetDoPath(Vec2 start, Vec2 end, int count);

}  // namespace Zelva::DCommon
