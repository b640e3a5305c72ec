#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/library.h"

namespace Zelva {

/// A floating button that can be dragged out of the way, and then snaps to the nearest corner of the screen.
class MDragAnchorItem : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    enum class STATE { NONE, PRESS, DRAG };

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    /// Its own distance tells a tap from a drag, not the event system's.
    std::optional<float> DragThreshold() const override { return minimumDragLength; }

    STATE state = STATE::NONE;
    float minimumDragLength = 8;       ///< screen pixels, along either axis
    Vec2 anchorOffset{50, 50};         ///< from the screen's edges
    Ref<SceneObject> interactiveArea;  ///< shown during a drag
    Event<> onClick;

private:
    Vec2 ToWorld(Vec2 screen) const;

    Vec2 _pressPosition;
    Tween _tweener;
};

}  // namespace Zelva
