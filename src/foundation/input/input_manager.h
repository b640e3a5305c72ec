#pragma once

#include <array>
#include <limits>

#include "foundation/input/user_input.h"
#include "foundation/singleton/singleton.h"

namespace engine {
class BoxCollider;
class Camera;
struct Touch;
}  // namespace engine

namespace Zelva {

/// Something that is not registered but may stand in front of what is, as the cats that a world lets the finger
/// carry. The layer above fills it.
class IFrontTouch {
public:
    /// Whether a press here is its own, so that nothing behind it is pressed: where it shows within `reach`.
    virtual bool TakesPressAt(Vec2 point, float reach) = 0;
    /// Whether the object takes its own touches, so that its pictures are not those of an object that it stands in
    /// (a cat seated on a toy).
    virtual bool TouchesApart(const SceneObject& object) const = 0;

protected:
    ~IFrontTouch() = default;
};

/// Turns the finger into press, drag and release events on the top-most UserInput under it. The engine reports the
/// mouse as a finger too.
class InputManager : public PersistentSingleton<InputManager> {
public:
    enum class ETouchType { None, UserInput, UI };
    enum class State { None, Mouse, Touch };

    static constexpr float MaxScreenRatio = 2.16666f;

    void Add(Ref<UserInput> input);
    /// A pressed object is dropped without a release.
    void Remove(Ref<UserInput> input);
    /// Call it after changing sorting orders.
    void SortByZOrder();
    void Sort(const std::function<bool(Ref<UserInput>, Ref<UserInput>)>& comesFirst);
    void CleanNullTargets();
    /// What a press at this point in the world would press, unless FrontTouch takes it: of those whose touch area
    /// holds the point and that show there, within `reach`, the one drawn in front (the higher order, and of the same
    /// order the lower on the screen).
    Ref<UserInput> PressableAt(Vec2 point, float reach = 0);
    /// Whether something that waits for a tap (UserInput::waitsForTap) and takes presses now has its touch area over
    /// some of this box. It reads no picture, so it is a cheap look before asking PressableAt there.
    bool WaitsForTapWithin(const Rect& box);
    /// Whether the object shows at the point: where one of its own pictures is drawn opaque, within `reach`, or
    /// anywhere when it has none or the reach is ANYWHERE. Its own are its renderers and those of its children, but not
    /// effects, nor those of a child that takes its own touches.
    bool ShowsAt(const SceneObject& object, Vec2 point, float reach);
    /// A press goes first to what is drawn right under the finger; where nothing is, to what is drawn this near, in
    /// world units (what a fingertip covers beside the point it is read as); and where nothing is drawn that near
    /// either, to whatever holds the point in its touch area, as an empty spot in the middle of a swing.
    static constexpr float FINGERTIP = 0.06f;
    static constexpr float ANYWHERE = std::numeric_limits<float>::infinity();
    static constexpr std::array<float, 3> REACHES{0, FINGERTIP, ANYWHERE};
    /// Lets go of the pressed object. It is no tap, so it buys, opens or switches nothing.
    void InputRelease();
    /// Only inside a release: the finger has lifted where it went down. A press that became a drag of the object, of
    /// the view or of anything else is no tap, nor is one ended by the back key, a scene change, a pause or the app
    /// losing focus.
    bool IsTap() const { return _isTap; }

    State GetState() const;
    /// Where the finger that holds an object is.
    Vec2 GetInputWorldPosition();
    Vec2 GetInputWorldPosition2d() { return GetInputWorldPosition(); }
    void SetTarget(Ref<UserInput> target) { _inputTarget = target; }
    void SetTargetOffset(Vec2 offset) { _targetOffset = offset; }
    Ref<Camera> MainCamera();

    /// When set, drags stay inside this box instead of the screen.
    Ref<BoxCollider> MovableBoundary;
    bool Pause = false;
    /// Asked before every press; nothing behind what it takes is pressed.
    Ref<IFrontTouch> FrontTouch;
    /// Each press: what it landed on, and where in the world.
    Event<ETouchType, Vec2> OnTouchStartEvent;

private:
    static constexpr int NO_FINGER = -1;

    void Awake() override;
    void Update() override;

    void HandleTouch(const Touch& touch);
    void Press(const Touch& touch, Vec2 point);
    void Drag(Vec2 point);
    void Release(bool isTap);
    /// How far the finger may stray on the glass and still tap.
    float TapReach();

    std::vector<Ref<UserInput>> _inputTargetList;
    Ref<UserInput> _inputTarget;
    int _targetFingerID = NO_FINGER;
    Vec2 _prevInputPosition;
    Vec2 _targetOffset;
    Vec2 _pressPoint;       // on the screen
    bool _isStill = false;  // the finger has stayed near the press
    bool _isTap = false;
    Ref<Camera> _mainCamera;
};

namespace Util {
bool IsMouseOverUI();
bool IsTouchOverUI(int touchIndex = 0);
}  // namespace Util

}  // namespace Zelva
