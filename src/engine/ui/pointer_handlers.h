#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

/// The finger, as the UI's handlers see it. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{};  // since the last frame
    Vec2 pressPosition{};
    float scrollDelta = 0;  // notches of the wheel
    bool dragging = false;
    Ref<SceneObject> pointerOver;   // what is under the finger now
    Ref<SceneObject> pointerPress;  // what took the press
    Ref<SceneObject> pointerDrag;   // what takes, or would take, the drag
};

// A component derives from the interfaces of the events it wants. An event goes to the touched object, or else to
// its nearest ancestor with an enabled handler, and there to all handlers. A tap gives enter, down, up, click, exit.

/// Enter and exit go to the touched object and to all its ancestors.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

struct IPointerDownHandler {
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Goes to the pressed object, wherever the finger is. When another object, such as a scroll view, takes the drag,
/// the pressed one gets its exit and then its up at that moment, and no click.
struct IPointerUpHandler {
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

struct IPointerClickHandler {
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Takes the drags that begin on its object or below it. It works on a world object with a collider too.
struct IDragHandler {
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) {}
    /// A press that may become a drag.
    virtual void OnPotentialDrag(const PointerEventData& event) {}
    /// Saying no, once the finger has moved, passes the drag up to an outer handler if there is one. While none
    /// wants it there is no drag, and the press goes on.
    virtual bool WantsDrag(const PointerEventData& event) const { return true; }
    /// Screen pixels that the finger must move before the drag begins, for a handler that tells a press from a drag
    /// itself. Without one, the event system's own distance counts: a tap's reach when the drag would take the press
    /// from another object, and a short one otherwise.
    virtual std::optional<float> DragThreshold() const { return std::nullopt; }
};

struct IScrollHandler {
    virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace engine
