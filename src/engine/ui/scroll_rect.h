#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// What happens at the ends of a scroll view's content.
BOOST_DEFINE_ENUM_CLASS(ScrollMovement, Elastic, Clamped, Unrestricted)

/// A window on larger content, which the finger drags and flings. It brings its own clipping and hit area.
/// A drag across its direction, or along one in which its content fits, goes to the scroll view round it, if there is
/// one.
class ScrollRect : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    /// The one it was given, or else its first child.
    Ref<RectTransform> Content() const;
    /// The one it was given, or else its own rectangle.
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : GetRectTransform(); }

    /// (0, 0) shows the content's bottom left, and (1, 1) its top right. Setting it also stops a fling.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _isDragging; }

    /// Whether its content can move along that axis (0 across, 1 up and down), beyond what already shows.
    bool CanScroll(int axis) const;

    void OnPotentialDrag(const PointerEventData& event) override { StopMovement(); }
    /// Only a drag along a direction in which the content can move: one that would scroll nothing leaves the press
    /// to what was pressed, or goes to a scroll view round it.
    bool WantsDrag(const PointerEventData& event) const override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override { _isDragging = false; }
    void OnScroll(const PointerEventData& event) override;

    bool horizontal = false;
    bool vertical = false;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of a fling's speed that is left after a second
    Vec2 velocity{0, 0};              // pixels a second

    /// With the normalized position, once in each frame in which the content has moved or changed its size.
    Event<Vec2> onValueChanged;

protected:
    void AddRequired() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The anchored positions of the content that keep the viewport covered.
    Rect Limits() const;
    Vec2 WithinLimits(Vec2 position) const;
    void SetNormalizedPosition(int axis, float position);
    void Coast();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _isDragging = false;
    Vec2 _grip{0, 0};       // from the finger to where the content would be without limits
    Vec2 _draggedTo{0, 0};  // to notice when others move the content during a drag
    Vec2 _dragStep{0, 0};   // in this frame
    std::optional<Rect> _lastPlace;
};

}  // namespace engine
