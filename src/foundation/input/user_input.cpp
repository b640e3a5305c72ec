/*
 * Ties a world object to the InputManager while it is enabled, and keeps its dragged position
 * within bounds. Awake resolves the touch collider and, for a draggable object, measures how far
 * that collider reaches from the object's position. Move applies the axis locks and then clamps
 * with this stored reach, so the reach must be measured again whenever the collider, the padding
 * or the scale changes.
 */
#include "foundation/input/user_input.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/input/input_manager.h"

namespace Zelva {
namespace {

/// Where dragged objects must stay.
Rect DragArea() {
    const auto manager = InputManager::Instance();
    if (const auto box = manager->MovableBoundary)
        return Rect::FromCenter(box->Object()->Position() + box->offset, box->size);
    const auto camera = manager->MainCamera();
    // Caps the width on very wide screens: with an aspect of 2.5 and an orthographicSize of 5, the
    // area is about 21.67 wide and 10 high, not 25 wide.
    const float ratio = std::min(InputManager::MaxScreenRatio, Screen::Aspect());
    return Rect::FromCenter(camera->Object()->Position(), Vec2(ratio, 1) * 2.0f * camera->orthographicSize);
}

// Gives `from` when the axis is locked or the step goes in a forbidden direction. With allowLess
// off, a move from 2 to 1 stays at 2, while one from 2 to 3 gives 3.
float Locked(float from, float to, bool allowed, bool allowLess, bool allowMore) {
    return !allowed || (!allowLess && to < from) || (!allowMore && to > from) ? from : to;
}

}  // namespace

REGISTER_COMPONENT(UserInput);

void UserInput::Describe(Fields& fields) {
    fields("useClick", useClick)("useDrag", useDrag)("interactable", _interactable);
    fields("touchCollider", touchCollider)("colliderType", colliderType)("boundraryScreen", boundraryScreen);
    fields("customPaddingLeft", customPaddingLeft)("customPaddingRight", customPaddingRight);
    fields("customPaddingTop", customPaddingTop)("customPaddingBottom", customPaddingBottom);
    fields("allowXAxis", allowXAxis)("allowLeft", allowLeft)("allowRight", allowRight);
    fields("allowYAxis", allowYAxis)("allowUp", allowUp)("allowDown", allowDown);
}

void UserInput::Awake() {
    SaveStartPosition();
    // The check matters: FindColliderType adds a circle collider to an object that has none.
    if (TouchCollider()) FindColliderType();
    // Without useDrag, `_reach` keeps its initial value until someone calls RefreshColliderData.
    if (useDrag) RefreshColliderData();
}

void UserInput::OnEnable() { InputManager::Instance()->Add(this); }

void UserInput::OnDisable() {
    if (InputManager::Exist()) InputManager::Instance()->Remove(this);
}

Ref<Collider> UserInput::TouchCollider() {
    // A collider once found is kept; while there is none, each call looks again.
    if (!touchCollider) touchCollider = GetComponent<Collider>();
    return touchCollider;
}

void UserInput::SetInteractable(bool interactable) {
    interactable ? InputManager::Instance()->Add(this) : InputManager::Instance()->Remove(this);
    _interactable = interactable;
}

int UserInput::GetZOrder() const {
    if (const auto sprite = Object()->GetComponentInChildren<Sprite>()) return sprite->sortingOrder;
    if (const auto skeleton = Object()->GetComponentInChildren<SkeletonAnimation>()) return skeleton->sortingOrder;
    return 0;
}

int UserInput::DrawnOrder() const {
    const auto group = Object()->GetComponentInChildren<SortingGroup>();
    return group ? group->sortingOrder : GetZOrder();
}

bool UserInput::IsDrawnInFrontOf(const UserInput& other) const {
    const int order = DrawnOrder(), otherOrder = other.DrawnOrder();
    // Two objects with equal order and equal height are neither in front of the other, so the
    // comparison stays strict, as sorting needs.
    return order != otherOrder ? order > otherOrder : Object()->Position().y < other.Object()->Position().y;
}

void UserInput::Move(Vec2 to) {
    const Vec2 from = Object()->Position();
    // The locks compare with the present position, not with StartPosition, so with allowLeft off
    // each step to the right also moves the limit.
    to = {Locked(from.x, to.x, allowXAxis, allowLeft, allowRight),
          Locked(from.y, to.y, allowYAxis, allowDown, allowUp)};
    if (boundraryScreen) {
        // An object that is larger than the area ends at its left and top edges.
        const Rect area = DragArea();
        // The limits are for the object's position, not its edges. If the area spans -10 to 10 and
        // the reach -1 to 2, the position may go from -9 to 8.
        const Vec2 lowest = area.min - _reach.min;
        const Vec2 highest = area.max - _reach.max;
        if (allowXAxis) to.x = to.x < lowest.x ? lowest.x : std::min(to.x, highest.x);
        if (allowYAxis) to.y = to.y > highest.y ? highest.y : std::max(to.y, lowest.y);
    }
    Object()->SetPosition(to);
}

Rect UserInput::ColliderReach() {
    const auto collider = TouchCollider();
    if (!collider) return {};
    const Vec2 scale = Object()->WorldScale();
    if (const auto circle = collider.As<CircleCollider>()) {
        // A circle stays round under uneven scale by taking the larger factor: radius 0.5 at scale
        // (2, 3) reaches 1.5 each way.
        const float factor = std::max(scale.x, scale.y);
        return Rect::FromCenter(circle->offset * factor, Vec2(2 * circle->radius * factor));
    }
    return Rect::FromCenter(collider->offset * scale, collider->LocalBounds().Size() * scale);
}

void UserInput::RefreshColliderData() {
    // Starts afresh from the collider, so repeated calls do not add the padding twice. The padding
    // comes after scaling and is thus in world units.
    _reach = ColliderReach();
    _reach.min -= Vec2(customPaddingLeft, customPaddingBottom);
    _reach.max += Vec2(customPaddingRight, customPaddingTop);
}

void UserInput::FindColliderType() {
    if (!TouchCollider()) touchCollider = Object()->AddComponent<CircleCollider>();
    if (touchCollider.As<CircleCollider>()) colliderType = EColliderType::Circle;
    if (touchCollider.As<BoxCollider>()) colliderType = EColliderType::Box;
    if (touchCollider.As<PolygonCollider>()) colliderType = EColliderType::Polygon;
}

void UserInput::ModifyCollsionRadius(float radius) {
    // This call also fills `touchCollider`, which the branch below tests. The new radius does not
    // reach the drag's clamp until RefreshColliderData runs.
    if (const auto circle = TouchCollider().As<CircleCollider>()) {
        circle->radius = radius;
    } else if (touchCollider) {
        Log::Error("No circle collider was found on {}", Object()->Name());
    }
}

void UserInput::ModifyCollisionSize(Vec2 size) {
    if (const auto box = TouchCollider().As<BoxCollider>()) {
        box->size = size;
    } else if (touchCollider) {
        Log::Error("No box collider was found on {}", Object()->Name());
    }
}

bool UserInput::IsTapped() {
    const auto manager = InputManager::Instance();
    return manager->IsTap() && TouchCollider() &&
           TouchCollider()->Bounds().Contains(manager->GetInputWorldPosition2d());
}

void UserInput::RemoveAllListeners() {
    // Pointers, because a list of the events themselves would hold copies, and clearing those
    // would change nothing here.
    for (UserInputEvent* event : {&onPress, &onRelease, &onDrag}) event->RemoveAll();
}

}  // namespace Zelva
