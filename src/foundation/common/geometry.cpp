/*
 * Free functions that place objects, convert between world, local and canvas positions, and
 * compute clamped, random and curved points. Most take what they need as arguments and keep
 * nothing. The exceptions are the touch helpers, which ask the InputManager, WorldToViewportPoint,
 * which uses the main camera, and StayOn, which goes on working through the subscription it
 * returns.
 */
#include "foundation/common/geometry.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "foundation/input/input_manager.h"
#include "foundation/resolution/resolution_manager.h"

namespace Zelva::DCommon {
namespace {

Vec2 RandomPointIn(const Rect& rect) {
    const float x = Random::Range(rect.min.x, rect.max.x);
    return {x, Random::Range(rect.min.y, rect.max.y)};
}

}  // namespace

Subscription StayOn(Ref<SceneObject> object, Ref<SceneObject> target, Vec2 offset) {
    const auto follow = [object, target, offset] {
        // Once the target is gone the object stays where it last was. The comparison spares a
        // write while nothing has moved.
        if (target && object->Position() != target->Position() + offset)
            object->SetPosition(target->Position() + offset);
    };
    // Places the object at once instead of leaving it in its old spot until the next late update.
    follow();
    // Late, once the cameras have followed the screen.
    return Stream::EveryLateUpdate(object, follow);
}

void LocalReset(Ref<SceneObject> tr) {
    tr->SetLocalPosition({});
    tr->SetLocalScale(1);
    tr->SetLocalRotation(0);
}

void DestroyChild(Ref<SceneObject> go) {
    for (const auto& child : go->Children()) Destroy(child);
}

void Stretch(Ref<RectTransform> rectTransform) {
    rectTransform->SetAnchors(Anchors::Stretch());
    rectTransform->SetOffsets({}, {});
    rectTransform->Object()->SetLocalScale(1);
}

void AllRelease(Ref<UserInput> userInput) { userInput->RemoveAllListeners(); }

void LookTarget2D(Ref<SceneObject> transform, Vec2 point, float axis) {
    const Vec2 towards = point - transform->Position();
    // A point straight above gives 90 degrees; an axis of -90 then leaves the rotation at 0, so
    // that the object's y axis points there instead of its x axis.
    transform->SetRotation(Degrees(std::atan2(towards.y, towards.x)) + axis);
}

Vec2 DirectionToTarget(Vec2 start, Vec2 target, bool nomalized) {
    return nomalized ? Normalized(target - start) : target - start;
}

Vec2 GetSpriteSize(const Picture& sprite) { return sprite.Bounds().Size(); }

Vec2 GetComponentSpriteSize(Ref<SceneObject> go) { return GetSpriteSize(go->GetComponent<Sprite>()->picture); }

Vec2 GetDesignSize() { return ResolutionManager::DESIGN_AREA; }

Vec2 WorldToViewportPoint(Vec2 worldPoint, Ref<RectTransform> canvasRectTransform) {
    // The viewport runs from 0 to 1, so taking off 0.5 puts zero in the middle: 0.75 across a
    // canvas 1000 wide gives 250.
    return (Camera::Main()->WorldToViewportPoint(worldPoint) - 0.5f) * canvasRectTransform->SizeDelta();
}

// Tests the position alone, so a wide object whose position is just off the screen does not count,
// even if its edge still shows.
bool IsVisible(Ref<Camera> c, Ref<SceneObject> target) { return c->WorldRect().Contains(target->Position()); }

bool ContainsHandPosition(Ref<Collider> col) {
    return ContainsHandPosition(col, InputManager::Instance()->GetInputWorldPosition2d());
}

// The bounds are a rectangle, so a point in their corner counts even where a round collider does
// not reach.
bool ContainsHandPosition(Ref<Collider> col, Vec2 position) { return col->Bounds().Contains(position); }

Vec2 GetTouchLocalPosition(Ref<SceneObject> parent, Vec2 addPosition) {
    return parent->ToLocal(InputManager::Instance()->GetInputWorldPosition() + addPosition);
}

Vec2 BoxCollider2DRandomPoint(Ref<BoxCollider> col) { return RandomPointIn(Rect::FromCenter(col->offset, col->size)); }

Vec2 BoundRandomPoint(Ref<Collider> col) {
    return col->Object()->ToWorld(RandomPointIn(Rect::FromCenter({}, col->Bounds().Size())));
}

// The order of the tests decides where a position ends when the area has shrunk to less than nothing.
Vec2 GetPositionInBoundary(Ref<BoxCollider> boundary, Vec2 nextPosition, float offsetx, float offsety) {
    const Rect bounds = boundary->Bounds();
    // Half of each offset goes to either side: an offsetx of 2 moves the left and right edges by 1
    // each.
    const Rect area = Rect::FromCenter(bounds.Center(), bounds.Size() + Vec2(offsetx, offsety));
    // The last test wins when the area is inverted. With a boundary 10 by 10 about the origin and
    // offsets of -14, min is 2 and max is -2, so x ends at -2 and y at 2. A box of 14 centred
    // there lines up with the boundary's right and bottom edges.
    return {std::min(std::max(nextPosition.x, area.min.x), area.max.x),
            std::max(std::min(nextPosition.y, area.max.y), area.min.y)};
}

Vec2 GetBoxBoundaryMovePosition(Ref<BoxCollider> target, Ref<BoxCollider> boundary, Vec2 nextPositionm) {
    // Half the difference in size is the room to either side: a box 4 wide in one 10 wide may go
    // from -3 to 3. Sizes and offsets are read as set on the colliders, without the objects'
    // scale, and the x offsets play no part.
    const Rect area = Rect::FromCenter({0, boundary->offset.y - target->offset.y}, boundary->size - target->size);
    // If the target is larger than the boundary, area.min wins on both axes.
    return glm::max(glm::min(nextPositionm, area.max), area.min);
}

Vec2 GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time) {
    const float t = Clamp01(time);
    // Halfway, the centre weighs 1/2 and each end 1/4: from 0 by way of 10 to 10 gives 7.5. The
    // curve bends towards the centre point without passing through it.
    return Lerp(Lerp(startPos, centerPos, t), Lerp(centerPos, endPos, t), t);
}

std::vector<Vec2> GetDoPath(Vec2 start, Vec2 end, int count) {
    std::vector<Vec2> path;
    // Both ends are included: a count of 5 takes the times 0, 0.25, 0.5, 0.75 and 1. The count
    // must be at least 2, because count - 1 is the divisor.
    for (int i = 0; i < count; ++i)
        path.push_back(GetCurve(start, {end.x, start.y}, end, static_cast<float>(i) / (count - 1)));
    return path;
}

}  // namespace Zelva::DCommon
