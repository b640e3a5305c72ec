#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Where a rectangle is tied to its parent's, as fractions of that from the bottom left.
/// As a field: a preset such as `topLeft` or `stretch`, [x, y], or [left, bottom, right, top].
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchors Stretch() { return {{0, 0}, {1, 1}}; }
    bool operator==(const Anchors&) const = default;
};

/// Room at the four sides, in pixels. As a field: one number, [x, y], or [left, bottom, right, top].
struct Padding {
    Vec2 min{0, 0};  // left, bottom
    Vec2 max{0, 0};  // right, top

    Vec2 Total() const { return min + max; }
    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};

void ReadField(const FieldValue& value, Anchors& anchors);
void ReadField(const FieldValue& value, Padding& padding);

/// The rectangle of a UI object, in its canvas's pixels. The pose stays the object's own, so it may be moved through
/// either. The parent rectangle is that of the nearest ancestor that has one.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the anchors to the pivot. This is what `position` means in a scene or template.
    Vec2 AnchoredPosition() const { return Object()->LocalPosition() - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// How much larger it is than the space between its anchors: its size, unless it is stretched.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return AnchorSpan() + _sizeDelta; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// These three work whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y}); }

    /// Setting the anchors or the pivot keeps the anchored position and the size delta.
    Anchors GetAnchors() const { return _anchors; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const { return _pivot.min; }
    void SetPivot(Vec2 pivot);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright world rectangle round it.
    Rect WorldRect() const { return Object()->WorldMatrix() * LocalRect(); }
    bool ContainsWorldPoint(Vec2 point) const;

    /// Through its canvas. Screen points are pixels from the bottom left.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToLocal(Vec2 screen) const { return Object()->ToLocal(ScreenToWorld(screen)); }
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 screen) const { return ContainsWorldPoint(ScreenToWorld(screen)); }

    /// Empty when no ancestor has a rectangle.
    Rect ParentRect() const;

    /// Moves it, and all below it, to where the anchors now are. The setters do this themselves.
    void FollowAnchors();

private:
    void OnFieldsSet() override { FollowAnchors(); }
    void OnEnable() override { MoveToAnchors(); }
    void OnParentChanged(Keep keep) override;

    static void FollowAnchorsBelow(const SceneObject& object);
    Vec2 AnchorSpan() const;
    Vec2 FindAnchorPoint() const;
    void MoveToAnchors();

    Anchors _anchors;
    Anchors _pivot;  // a point, written like the anchors
    Vec2 _sizeDelta{0, 0};
    std::optional<Padding> _margin;  // as written; turned into size and position once
    Vec2 _anchorPoint{0, 0};         // the part of the local position that comes from the anchors
};

/// A component that needs a rectangle. It adds one, and takes its fields (`anchor`, `pivot`, `size`, `margin`) as
/// its own, so that a scene need not name the RectTransform.
class UIComponent : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<RectTransform> GetRectTransform() const;

protected:
    void AddRequired() override { Object()->GetOrAddComponent<RectTransform>(); }
    void OnFieldsSet() override { GetRectTransform()->FollowAnchors(); }

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace engine
