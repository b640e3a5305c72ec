/*
 * Follows one finger and hands its press, drags and release to one registered `UserInput`. Each
 * frame `Update` either lets go, while input is paused or a scene loads, or passes the touch to
 * `HandleTouch`, which leads to `Press`, `Drag` or `Release`. A press that hits sets
 * `_inputTarget` and `_targetFingerID` together, and `Release` clears both; if `Remove` takes the
 * target away in between, the finger moves nothing more. The release is a tap only if the finger
 * stayed near the point where it went down.
 */
#include "foundation/input/input_manager.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/picking.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"

namespace Zelva {
namespace {

constexpr float SMALLEST_DRAG = 1e-5f;  // world units

}  // namespace

REGISTER_COMPONENT(InputManager);

void InputManager::Awake() {
    PersistentSingleton::Awake();
    // The lift of a finger may go unseen without focus, so what is held is let go here, and not as
    // a tap.
    Application::OnFocusChanged().Add(this, [this](bool focused) {
        if (!focused) InputRelease();
    });
}

void InputManager::Add(Ref<UserInput> input) {
    if (std::ranges::find(_inputTargetList, input) != _inputTargetList.end()) return;
    _inputTargetList.push_back(input);
    // This also drops inputs without a collider, so a new one must have its collider by now.
    SortByZOrder();
}

void InputManager::Remove(Ref<UserInput> input) {
    std::erase(_inputTargetList, input);
    // `onRelease` is not invoked for it, and the finger holds nothing until it lifts.
    if (_inputTarget == input) _inputTarget = nullptr;
}

void InputManager::SortByZOrder() {
    // First, as the loop below dereferences each input.
    CleanNullTargets();
    std::vector<std::pair<int, Ref<UserInput>>> ranked;
    for (const auto& input : _inputTargetList) ranked.emplace_back(input->GetZOrder(), input);
    // The highest comes first, and equal ones keep their order: a, b and c with 2, 5 and 2 become
    // b, a, c.
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<int, Ref<UserInput>>::first);
    for (size_t i = 0; i < ranked.size(); ++i) _inputTargetList[i] = ranked[i].second;
}

void InputManager::Sort(const std::function<bool(Ref<UserInput>, Ref<UserInput>)>& comesFirst) {
    CleanNullTargets();
    std::ranges::stable_sort(_inputTargetList, comesFirst);
}

void InputManager::CleanNullTargets() {
    std::erase_if(_inputTargetList, [](const auto& input) { return !input || !input->TouchCollider(); });
}

InputManager::State InputManager::GetState() const { return Input::TouchCount() > 0 ? State::Touch : State::None; }

Ref<Camera> InputManager::MainCamera() {
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}

Vec2 InputManager::GetInputWorldPosition() {
    const auto touch = Input::CurrentTouch();
    // Works only while the followed finger is down, so `Release` asks for the position before it
    // forgets the finger.
    if (touch && touch->fingerId == _targetFingerID) return MainCamera()->ScreenToWorldPoint(touch->position);
    Log::Warning("Touch Input 상태가 아닌데 터치좌표 호출함수가 실행되었음. return Vector3.zero");
    return {};
}

// While a scene changes or a fade covers it, the world takes no touch: what is held is let go, and a finger that
// stays down is followed by nothing until it lifts.
void InputManager::Update() {
    if (Pause || Scenes::IsLoading()) return InputRelease();
    const auto touch = Input::CurrentTouch();
    if (!touch) {
        _targetFingerID = NO_FINGER;
    } else if (MainCamera()) {
        HandleTouch(*touch);
    }
    if (Input::GetKeyDown(Key::Escape)) InputRelease();
}

void InputManager::HandleTouch(const Touch& touch) {
    const Vec2 point = MainCamera()->ScreenToWorldPoint(touch.position);
    if (touch.phase == TouchPhase::Began && _targetFingerID == NO_FINGER) {
        // A touch that begins on the UI is not stored as the followed finger, so its later moves
        // match nothing.
        Util::IsTouchOverUI() ? OnTouchStartEvent.Invoke(ETouchType::UI, point) : Press(touch, point);
    } else if (touch.fingerId == _targetFingerID) {
        // Measured on the screen from the point of the press. Nothing sets the flag again before
        // the next press, so a finger that wanders off and comes back makes no tap.
        if (Distance(touch.position, _pressPoint) > TapReach()) _isStill = false;
        if (touch.phase == TouchPhase::Moved) Drag(point);
        // A lift in a phase other than `Ended` still releases the target, but not as a tap.
        if (touch.IsLifted()) Release(touch.phase == TouchPhase::Ended && _isStill);
    }
}

float InputManager::TapReach() { return Input::TapReach(2 * MainCamera()->orthographicSize); }

// Of two drawn alike, the one that came first.
Ref<UserInput> InputManager::PressableAt(Vec2 point, float reach) {
    CleanNullTargets();
    Ref<UserInput> front;
    for (const Ref<UserInput>& input : _inputTargetList) {
        // Asked before the other tests, which it spares an input that would lose anyway.
        if (front && !input->IsDrawnInFrontOf(*front)) continue;
        if ((input->useClick || input->useDrag) && input->Interactable() &&
            input->TouchCollider()->OverlapPoint(point) && ShowsAt(*input->Object(), point, reach))
            front = input;
    }
    return front;
}

bool InputManager::WaitsForTapWithin(const Rect& box) {
    CleanNullTargets();
    return std::ranges::any_of(_inputTargetList, [&](const auto& input) {
        // Compares bounds only, so the answer can be yes where a press inside the box would hit
        // nothing.
        return input->waitsForTap && (input->useClick || input->useDrag) && input->Interactable() &&
               input->TouchCollider() && input->TouchCollider()->Bounds().Overlaps(box);
    });
}

bool InputManager::ShowsAt(const SceneObject& object, Vec2 point, float reach) {
    // At this reach the collider alone decides.
    if (reach == ANYWHERE) return true;
    // A renderer belongs to the nearest object above it that takes touches.
    const auto isOwn = [&](const Renderer& renderer) {
        if (dynamic_cast<const ParticleSystem*>(&renderer) || renderer.inCanvas) return false;
        for (Ref<SceneObject> above = renderer.Object(); above && above.Get() != &object; above = above->Parent()) {
            // Walking up from the renderer, an object that takes touches itself claims the picture
            // before `object` is reached.
            if (above->GetComponent<UserInput>() || (FrontTouch && FrontTouch->TouchesApart(*above))) return false;
        }
        return true;
    };
    bool hasPictures = false;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || !isOwn(*renderer)) continue;
        hasPictures = true;
        if (DrawsOpaqueAt(*renderer, point, reach)) return true;
    }
    // An object without pictures of its own counts as shown wherever its collider is.
    return !hasPictures;
}

void InputManager::Press(const Touch& touch, Vec2 point) {
    // What is drawn right under the finger comes first; a near miss counts only where nothing is.
    Ref<UserInput> hit;
    for (const float reach : REACHES) {
        // Asked before the inputs at each reach, but an input hit at an earlier reach has already
        // won.
        if (FrontTouch && FrontTouch->TakesPressAt(point, reach))
            return OnTouchStartEvent.Invoke(ETouchType::None, point);
        if ((hit = PressableAt(point, reach))) break;
    }
    if (!hit) return OnTouchStartEvent.Invoke(ETouchType::None, point);

    const Ref<UserInput> target = _inputTarget = hit;
    _targetFingerID = touch.fingerId;
    _pressPoint = touch.position;
    _isStill = true;
    _prevInputPosition = point;
    // Keeps the grip: an object at (5, 3) pressed at (4, 3) gives (1, 0), and a finger at (6, 3)
    // then moves it to (7, 3).
    _targetOffset = target->Object()->Position() - point;
    target->IsClicked = true;
    // The state of the press is complete by now, so a handler may call `Remove` or `InputRelease`.
    target->onPress.Invoke(target);
    OnTouchStartEvent.Invoke(ETouchType::UserInput, point);
}

void InputManager::Drag(Vec2 point) {
    const Ref<UserInput> target = _inputTarget;
    if (!target || !target->Interactable() || !target->useDrag) return;
    if (Distance(point, _prevInputPosition) < SMALLEST_DRAG) return;
    target->Move(point + _targetOffset);
    target->onDrag.Invoke(target);
    // Updated only after a move that counts, so that tiny steps add up until they pass the limit.
    _prevInputPosition = point;
}

void InputManager::InputRelease() { Release(false); }

void InputManager::Release(bool isTap) {
    // Set before the handlers run, and cleared after them, so it holds only during the release.
    _isTap = isTap;
    if (const Ref<UserInput> target = _inputTarget) {
        target->IsClicked = false;
        target->IsEnter =
            isTap && target->TouchCollider() && target->TouchCollider()->OverlapPoint(GetInputWorldPosition());
        target->onRelease.Invoke(target);
        // Asked again, because an `onRelease` handler may have removed the input.
        if (_inputTarget) _inputTarget->IsEnter = false;
    }
    _isTap = _isStill = false;
    _inputTarget = nullptr;
    _targetFingerID = NO_FINGER;
}

bool Util::IsMouseOverUI() { return EventSystem::IsPointerOverUI(); }

// There is one finger, and the mouse is that finger.
bool Util::IsTouchOverUI(int) { return IsMouseOverUI(); }

}  // namespace Zelva
