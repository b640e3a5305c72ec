/*
 * Places a UI object from its anchors, which are fractions of the nearest ancestor rectangle. The
 * object's local position is the sum of _anchorPoint, worked out here, and the anchored position,
 * which is not stored but is whatever remains. A change of anchors, pivot or parent goes through
 * FollowAnchors, which first uses up a waiting margin, then moves the object, then walks down to
 * the rectangles below. Size is computed on demand, so a new size needs only that walk.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(RectTransform);

namespace {

// Each entry gives the lower corner, then the upper one, with y pointing up. Keys start with a
// small letter, which the lookup relies on.
const std::map<std::string, Anchors> PRESETS{{"topLeft", {{0, 1}, {0, 1}}},
                                             {"top", {{0.5f, 1}, {0.5f, 1}}},
                                             {"topRight", {{1, 1}, {1, 1}}},
                                             {"left", {{0, 0.5f}, {0, 0.5f}}},
                                             {"center", {}},
                                             {"right", {{1, 0.5f}, {1, 0.5f}}},
                                             {"bottomLeft", {{0, 0}, {0, 0}}},
                                             {"bottom", {{0.5f, 0}, {0.5f, 0}}},
                                             {"bottomRight", {{1, 0}, {1, 0}}},
                                             {"stretch", Anchors::Stretch()},
                                             {"stretchX", {{0, 0.5f}, {1, 0.5f}}},
                                             {"stretchY", {{0.5f, 0}, {0.5f, 1}}},
                                             {"stretchTop", {{0, 1}, {1, 1}}},
                                             {"stretchBottom", {{0, 0}, {1, 0}}},
                                             {"stretchLeft", {{0, 0}, {0, 1}}},
                                             {"stretchRight", {{1, 0}, {1, 1}}}};

/// Four numbers, or one point for both corners.
Rect ReadCorners(const FieldValue& value) {
    Rect corners;
    // A value that is not a list of four is one point for both corners: as padding, [10, 20] gives
    // 10 left and right, and 20 below and above.
    if (value.List().size() == 4) {
        ReadField(value, corners);
    } else {
        ReadField(value, corners.min);
        corners.max = corners.min;
    }
    return corners;
}

}  // namespace

void ReadField(const FieldValue& value, Anchors& anchors) {
    if (!value.IsText()) {
        const Rect corners = ReadCorners(value);
        anchors = {corners.min, corners.max};
        return;
    }
    std::string name = value.Text();
    // Only the first letter is lowered, so `TopLeft` finds `topLeft`. The cast is needed because
    // std::tolower is undefined for negative characters.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    const auto preset = PRESETS.find(name);
    if (preset == PRESETS.end()) value.Fail("is not an anchor preset");
    anchors = preset->second;
}

void ReadField(const FieldValue& value, Padding& padding) {
    const Rect corners = ReadCorners(value);
    padding = {corners.min, corners.max};
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _anchors)("pivot", _pivot)("size", _sizeDelta)("margin", _margin)("anchorPoint", _anchorPoint);
}

void RectTransform::SetAnchoredPosition(Vec2 position) { Object()->SetLocalPosition(_anchorPoint + position); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // The pivot's place depends on the anchors and the parent, not on this size, so only the
    // rectangles below have to follow.
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) FollowAnchorsBelow(*Object());
}

void RectTransform::SetAnchors(Anchors anchors) {
    if (std::exchange(_anchors, anchors) != anchors) FollowAnchors();
}

void RectTransform::SetPivot(Vec2 pivot) {
    // Both corners get the same point, because the field is read as anchors are; Pivot() looks at
    // the lower one.
    _pivot = {pivot, pivot};
    FollowAnchors();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the next line reads it. With pivot 0.5, x offsets of 10 and -30 give
    // a size delta of -40 and an anchored x of 10 - 20 = -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * Pivot());
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Rect rect = LocalRect();
    // A scale of 0 makes the determinant 0, and then no single local point belongs to a world
    // point, so ToLocal is not reached.
    const bool hasArea = rect.Width() > 0 && rect.Height() > 0 && Object()->WorldMatrix().Determinant() != 0;
    return hasArea && rect.Contains(Object()->ToLocal(point));
}

Vec2 RectTransform::ScreenToWorld(Vec2 screen) const {
    const Ref<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToWorld(screen) : screen;
}

Vec2 RectTransform::ScreenCenter() const {
    const Ref<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(WorldRect().Center()) : WorldRect().Center();
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object()->Parent();
    // The search starts at the parent, so that it cannot find this rectangle itself.
    const Ref<RectTransform> rect = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::FollowAnchors() {
    // Taking the margin out leaves none behind, so that later calls do not shrink the rectangle
    // again.
    if (const std::optional<Padding> margin = std::exchange(_margin, std::nullopt)) {
        // 1 on an axis whose anchors differ and 0 on the other, where the margin has no effect.
        const Vec2 stretched = glm::notEqual(_anchors.min, _anchors.max);
        _sizeDelta -= margin->Total() * stretched;
        // With stretched anchors, pivot 0.5 and margins of 10 left and 30 right, a zero size delta
        // becomes -40 and x moves by 10 - 40 * 0.5 = -10, which puts the edges 10 and 30 inside
        // the parent's.
        SetAnchoredPosition(AnchoredPosition() + (margin->min - margin->Total() * Pivot()) * stretched);
    }
    MoveToAnchors();
    FollowAnchorsBelow(*Object());
}

void RectTransform::OnParentChanged(Keep keep) {
    // Taking the new anchor point without moving the object makes the anchored position absorb the
    // difference, and MoveToAnchors then finds nothing to do. Otherwise the anchored position is
    // kept and the object moves.
    if (keep == Keep::World) _anchorPoint = FindAnchorPoint();
    FollowAnchors();
}

void RectTransform::FollowAnchorsBelow(const SceneObject& object) {
    for (const auto& child : object.ChildList()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
            rect->FollowAnchors();
        } else {
            // An object without a rectangle is passed through, since those below it still measure
            // themselves against the one above.
            FollowAnchorsBelow(*child);
        }
    }
}

Vec2 RectTransform::AnchorSpan() const {
    return _anchors.min == _anchors.max ? Vec2() : ParentRect().Size() * (_anchors.max - _anchors.min);
}

Vec2 RectTransform::FindAnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors. In a parent reaching from -100 to 100,
    // anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 = -50.
    return parent.min + parent.Size() * glm::mix(_anchors.min, _anchors.max, Pivot());
}

void RectTransform::MoveToAnchors() {
    // Read before _anchorPoint changes, because AnchoredPosition subtracts it.
    const Vec2 position = AnchoredPosition();
    const Vec2 anchorPoint = FindAnchorPoint();
    if (std::exchange(_anchorPoint, anchorPoint) != anchorPoint) SetAnchoredPosition(position);
}

void UIComponent::Describe(Fields& fields) { GetRectTransform()->Describe(fields); }

Ref<RectTransform> UIComponent::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
    return _rectTransform;
}

}  // namespace engine
