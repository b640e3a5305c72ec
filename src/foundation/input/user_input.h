#pragma once

#include "foundation/library.h"

namespace engine {
class Collider;
}

namespace Zelva {

class UserInput;
using UserInputEvent = Event<Ref<UserInput>>;

/// Makes a world object with a collider pressable and, if asked, draggable. The InputManager raises its events.
class UserInput : public Component {
public:
    enum class EColliderType { Circle, Box, Polygon };
    BOOST_DESCRIBE_NESTED_ENUM(EColliderType, Circle, Box, Polygon)

    void Describe(Fields& fields) override;

    /// `touchCollider`, or else the object's own collider.
    Ref<Collider> TouchCollider();
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The sorting order of its first picture or skeleton.
    int GetZOrder() const;
    /// The order that it is drawn at among the world's things: its sorting group's, else GetZOrder.
    int DrawnOrder() const;
    /// As the renderer sorts them: the higher order in front, and of the same order the one lower on the screen.
    bool IsDrawnInFrontOf(const UserInput& other) const;

    /// Moves the object as a drag does: within its axis locks, and inside the screen or the movable boundary.
    void Move(Vec2 to);
    /// Measures the collider again for the drag's clamp. Call it after resizing or rescaling the object.
    void RefreshColliderData();
    void FindColliderType();
    void ModifyCollsionRadius(float radius);
    void ModifyCollisionSize(Vec2 size);

    void SaveStartPosition() { StartPosition = Object()->Position(); }
    void SetActive(bool active) { Object()->SetActive(active); }
    void RemoveAllListeners();
    /// Only inside a release: the press was a tap (InputManager::IsTap) and the finger lifted within the bounds of the
    /// collider.
    bool IsTapped();

    UserInputEvent onPress;
    /// Comes wherever the finger lifts; `IsEnter` tells whether that was a tap on the object.
    UserInputEvent onRelease;
    UserInputEvent onDrag;

    bool useClick = false;
    bool useDrag = false;
    /// A child must tap it to go on, as a present, an egg or a toy for sale: what stands over it lets taps through
    /// to it sooner than it would anything else.
    bool waitsForTap = false;
    bool IsEnter = false;
    bool IsClicked = false;
    Vec2 StartPosition;
    Ref<Collider> touchCollider;
    EColliderType colliderType = EColliderType::Circle;

    float customPaddingLeft = 0;
    float customPaddingRight = 0;
    float customPaddingTop = 0;
    float customPaddingBottom = 0;
    bool boundraryScreen = true;
    bool allowXAxis = true;
    bool allowLeft = true;
    bool allowRight = true;
    bool allowYAxis = true;
    bool allowUp = true;
    bool allowDown = true;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Rect ColliderReach();

    bool _interactable = true;
    Rect _reach;  // from the object's position to the padded edges of its collider, in world units
};

/// For classes that take all three events of a UserInput.
class IUserInputEventHandler {
public:
    virtual void OnPress(Ref<UserInput> userInput) = 0;
    virtual void OnDrag(Ref<UserInput> userInput) = 0;
    virtual void OnRelease(Ref<UserInput> userInput) = 0;

protected:
    ~IUserInputEventHandler() = default;
};

}  // namespace Zelva
