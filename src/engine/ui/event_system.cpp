#include "engine/ui/event_system.h"

#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float DRAG_THRESHOLD = 10;  // design pixels, for a drag that takes no press away

using Object = Ref<SceneObject>;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Object object) {
    if (!object) return {};
    std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](Ref<Handler> handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

/// The object itself or its nearest ancestor that has one of the handlers.
template <class... Handlers>
Object FindHandler(Object object) {
    while (object && (HandlersOn<Handlers>(object).empty() && ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(Object object, void (Handler::*method)(const PointerEventData&), const PointerEventData& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) Guarded([&] { ((*handler).*method)(event); });
}

/// The world object at a screen point that has a collider and listens to the pointer.
Object RaycastWorld(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(camera->ScreenToWorldPoint(screen))) {
        const Object object = collider->Object();
        if (FindHandler<IDragHandler, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object))
            return object;
    }
    return {};
}

/// The one finger, from its press to its release.
class Pointer {
public:
    void Update() {
        const std::optional<Touch> touch = Input::CurrentTouch();
        const Object graphic = touch ? EventSystem::Raycast(touch->position) : nullptr;
        isOverUI = static_cast<bool>(graphic);
        if (!touch || !isEnabled) {
            Release(false);
            if (isEnabled) TurnWheel();
            return;
        }

        _event.position = touch->position;
        _event.delta = touch->deltaPosition;
        _event.pointerOver = graphic ? graphic : RaycastWorld(touch->position);
        if (touch->phase == TouchPhase::Began) {
            Press(touch->fingerId);
        } else if (_isDown) {
            Move();
            if (touch->IsLifted()) Release(touch->phase == TouchPhase::Ended);
        }
    }

    bool isEnabled = true;
    bool isOverUI = false;

private:
    void Press(int fingerId) {
        const Object over = _event.pointerOver;
        _isDown = true;
        _lostToDrag = false;
        _event.pointerId = fingerId;
        _event.pressPosition = _event.position;
        _event.pointerPress = FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(over);
        _event.pointerDrag = FindHandler<IDragHandler>(over);
        _clickTarget = FindHandler<IPointerClickHandler>(over);

        Hover(over);
        Send(_event.pointerPress, &IPointerDownHandler::OnPointerDown, _event);
        Send(_event.pointerDrag, &IDragHandler::OnPotentialDrag, _event);
    }

    void Move() {
        if (!_lostToDrag) Hover(_event.pointerOver);
        if (!_event.dragging) {
            const Object handler = ChooseDragHandler();
            if (handler && IsPastThreshold(handler)) BeginDrag(handler);
        }
        if (_event.dragging && _event.delta != Vec2()) Send(_event.pointerDrag, &IDragHandler::OnDrag, _event);
    }

    void BeginDrag(Object handler) {
        _event.pointerDrag = handler;
        _event.dragging = true;
        if (_event.pointerPress != _event.pointerDrag) {
            // The exit comes first, so that a button does not take this for a release upon itself.
            _lostToDrag = true;
            _clickTarget = {};
            Hover({});
            Send(_event.pointerPress, &IPointerUpHandler::OnPointerUp, _event);
            _event.pointerPress = {};
        }
        Send(_event.pointerDrag, &IDragHandler::OnBeginDrag, _event);
    }

    /// Whether the finger has gone far enough for that handler to take the drag: its own distance, the least of them
    /// if it has several, counts first. A drag that would take the press from what was pressed, as a list's scroll
    /// takes it from a button in the list, waits until the finger has gone further than a tap may slide, as in the
    /// world; any other drag begins after the system's short distance.
    bool IsPastThreshold(Object handler) const {
        const float moved = Distance(_event.position, _event.pressPosition);
        std::optional<float> own;
        for (const Ref<IDragHandler>& drag : HandlersOn<IDragHandler>(handler)) {
            if (const std::optional<float> threshold = drag->DragThreshold())
                own = std::min(own.value_or(*threshold), *threshold);
        }
        if (own) return moved >= *own;
        if (_event.pointerPress && _event.pointerPress != handler)
            return moved > Input::TapReach(CanvasScaler::DESIGN_SIZE.y / PIXELS_PER_UNIT);
        return moved >= DRAG_THRESHOLD * Screen::Height() / CanvasScaler::DESIGN_SIZE.y;
    }

    /// The innermost handler that wants the drag, if any; while none does, the finger only presses.
    Object ChooseDragHandler() const {
        const auto wants = [&](Ref<IDragHandler> handler) { return handler->WantsDrag(_event); };
        for (Object object = _event.pointerDrag; object; object = FindHandler<IDragHandler>(object->Parent())) {
            if (std::ranges::all_of(HandlersOn<IDragHandler>(object), wants)) return object;
        }
        return {};
    }

    void Release(bool mayClick) {
        if (!std::exchange(_isDown, false)) return;
        const bool isClick = mayClick && FindHandler<IPointerClickHandler>(_event.pointerOver) == _clickTarget;
        if (!mayClick) Hover({});
        Send(_event.pointerPress, &IPointerUpHandler::OnPointerUp, _event);
        if (isClick) Send(_clickTarget, &IPointerClickHandler::OnPointerClick, _event);
        if (_event.dragging) Send(_event.pointerDrag, &IDragHandler::OnEndDrag, _event);
        Hover({});
        _event = {};
    }

    void Hover(Object innermost) {
        std::vector<Object> hovered;
        for (Object object = innermost; object; object = object->Parent()) hovered.push_back(object);
        const std::vector<Object> before = std::exchange(_hovered, hovered);
        for (const Object& object : before) {
            if (std::ranges::count(hovered, object) == 0) Send(object, &IPointerExitHandler::OnPointerExit, _event);
        }
        for (const Object& object : hovered) {
            if (std::ranges::count(before, object) == 0) Send(object, &IPointerEnterHandler::OnPointerEnter, _event);
        }
    }

    static void TurnWheel() {
        if (Input::WheelDelta() == 0) return;
        const PointerEventData event{.position = Input::MousePosition(),
                                     .scrollDelta = Input::WheelDelta(),
                                     .pointerOver = EventSystem::Raycast(Input::MousePosition())};
        Send(FindHandler<IScrollHandler>(event.pointerOver), &IScrollHandler::OnScroll, event);
    }

    PointerEventData _event;
    Object _clickTarget;
    std::vector<Object> _hovered;
    bool _isDown = false;
    bool _lostToDrag = false;
};

const FrameHook hook{Phase::UiEvents, [] { PerRun<Pointer>().Update(); }};

}  // namespace

Ref<SceneObject> EventSystem::Raycast(Vec2 screen) {
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        if (const Ref<Graphic> graphic = canvas->Raycast(screen)) return graphic->Object();
    }
    return {};
}

bool EventSystem::IsPointerOverUI() { return PerRun<Pointer>().isOverUI; }
void EventSystem::SetEnabled(bool enabled) { PerRun<Pointer>().isEnabled = enabled; }
bool EventSystem::IsEnabled() { return PerRun<Pointer>().isEnabled; }

}  // namespace engine
