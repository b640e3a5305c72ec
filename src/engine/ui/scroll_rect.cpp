/*
 * Moves a content rectangle behind a viewport by drag, wheel and fling. OnBeginDrag notes where
 * the finger holds the content, and OnDrag places it and adds up the movement. LateUpdate turns
 * that sum into velocity during a drag, and otherwise lets Coast carry on with the velocity.
 * Limits gives the range of anchored positions that the clamping and the normalized position
 * share. Listeners are told from LateUpdate alone, which compares the content's place with that of
 * the frame before.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {

REGISTER_COMPONENT(ScrollRect);

namespace {

constexpr float RUBBERINESS = 0.55f;
constexpr float WHEEL_STEP = 80;      // pixels a notch
constexpr float RESTING_SPEED = 1;    // pixels a second
constexpr float RESTING_GAP = 0.05f;  // pixels
constexpr float SPEED_BLEND = 0.3f;   // how much of a fling's speed comes from the latest frame
constexpr float LEAST_SCROLL = 0.5f;  // pixels; content that can move less does not scroll

/// How far the content gives when it is pulled past its end.
Vec2 Rubber(Vec2 pull, Vec2 viewSize) {
    // The result nears the view's size but does not reach it: a pull of 100 in a view of 200 gives
    // 55 / 1.275, about 43. The lower bound of 1 avoids dividing by zero in an empty view.
    return pull * RUBBERINESS / (glm::abs(pull) * RUBBERINESS / glm::max(viewSize, Vec2(1)) + 1.0f);
}

/// One frame of a critically damped spring; gives what is left of the gap.
float Spring(float gap, float& speed, float seconds) {
    // The bound keeps an elasticity of 0 from dividing by zero. What follows is the spring's exact
    // solution over the frame, not an estimate, so a long frame cannot make it blow up.
    const float stiffness = 2 / std::max(seconds, Time::FRAME_TIME);
    const float decay = std::exp(-stiffness * Time::FRAME_TIME);
    const float push = (speed + stiffness * gap) * Time::FRAME_TIME;
    speed = (speed - stiffness * push) * decay;
    return (gap + push) * decay;
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    UIComponent::Describe(fields);
    fields("content", _content)("viewport", _viewport)("horizontal", horizontal)("vertical", vertical);
    fields("movement", movement)("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate);
}

void ScrollRect::AddRequired() {
    UIComponent::AddRequired();
    // A graphic or mask that is already on the object takes the place of the default one.
    if (!GetComponent<Graphic>()) Object()->AddComponent<HitArea>();
    if (!GetComponent<Mask>()) Object()->GetOrAddComponent<RectMask>();
}

Ref<RectTransform> ScrollRect::Content() const {
    // Without a given content this may be null, when there is no child or the first has no
    // rectangle, so callers check it.
    if (_content || Object()->ChildCount() == 0) return _content;
    return Object()->Child(0)->GetComponent<RectTransform>();
}

Rect ScrollRect::Limits() const {
    const Ref<RectTransform> content = Content();
    const Rect view = Viewport()->LocalRect();
    // Through local poses only, so that it holds while a popup grows from scale 0.
    Affine toView;
    // Each parent's pose is applied after those below it, up to but not including the viewport,
    // whose own space is the goal.
    for (Ref<SceneObject> object = content->Object(); object && object != Viewport()->Object();
         object = object->Parent())
        toView = Affine::Of(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * toView;
    const Rect bounds = toView * content->LocalRect();

    // Content smaller than the view rests against the side where its pivot is.
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), Vec2(0));
    // The lowest position brings the top right corners together, and the highest the bottom left
    // ones. Content 300 high at position 0, with its top at the top of a view of 100, may go from
    // 0 to 200. If it is smaller, the range shrinks to one point.
    const Vec2 position = content->AnchoredPosition();
    const Vec2 lowest = position + view.max - bounds.max - spare * (1.0f - content->Pivot());
    return {lowest, lowest + glm::max(bounds.Size() - view.Size(), Vec2(0))};
}

Vec2 ScrollRect::WithinLimits(Vec2 position) const {
    if (movement == ScrollMovement::Unrestricted) return position;
    const Rect limits = Limits();
    // The correction is dropped on an axis that does not scroll, so content placed outside the
    // limits there stays put.
    return position + (glm::clamp(position, limits.min, limits.max) - position) * Axes();
}

Vec2 ScrollRect::NormalizedPosition() const {
    if (!Content()) return {};
    const Rect limits = Limits();
    // The highest position shows the bottom left, so the scale runs backwards: in a range of 0 to
    // 200, position 50 gives 0.75. Content that fits counts as scrolled to the left and the top.
    const Vec2 scrolled = limits.max - Content()->AnchoredPosition();
    return {limits.Width() > 0 ? scrolled.x / limits.Width() : 0,
            limits.Height() > 0 ? scrolled.y / limits.Height() : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const Rect limits = Limits();
    Vec2 anchored = Content()->AnchoredPosition();
    anchored[axis] = Lerp(limits.max[axis], limits.min[axis], position);
    Content()->SetAnchoredPosition(anchored);
    velocity[axis] = 0;
}

bool ScrollRect::WantsDrag(const PointerEventData& event) const {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // The longer movement decides, and a tie counts as up and down.
    const int axis = moved.x > moved.y ? 0 : 1;
    return Axes()[axis] && CanScroll(axis);
}

bool ScrollRect::CanScroll(int axis) const {
    if (!Content()) return false;
    return movement == ScrollMovement::Unrestricted || Limits().Size()[axis] >= LEAST_SCROLL;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!IsActiveAndEnabled() || !Content()) return;
    _isDragging = true;
    _draggedTo = Content()->AnchoredPosition();
    // On an axis that does not scroll, the finger's part is 0 and the grip is the content's
    // position itself, which holds it still.
    _grip = _draggedTo - Viewport()->ScreenToLocal(event.position) * Axes();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!_isDragging) return;
    const Vec2 before = Content()->AnchoredPosition();
    // If something else moved the content since the last drag event, the grip takes that over, so
    // that the content does not jump back.
    _grip += before - _draggedTo;
    const Vec2 free = _grip + Viewport()->ScreenToLocal(event.position) * Axes();
    Vec2 position = WithinLimits(free);
    if (movement == ScrollMovement::Elastic) position += Rubber(free - position, Viewport()->Size());
    Content()->SetAnchoredPosition(position);
    _draggedTo = Content()->AnchoredPosition();
    // Several drag events may come in one frame, so their steps add up until LateUpdate takes
    // them.
    _dragStep += position - before;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (!Content()) return;
    // When both directions are on, the wheel moves the content up and down only. It stops at the
    // limits even when the movement is elastic.
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(horizontal, 0);
    Content()->SetAnchoredPosition(
        WithinLimits(Content()->AnchoredPosition() + direction * event.scrollDelta * WHEEL_STEP));
}

void ScrollRect::LateUpdate() {
    const Ref<RectTransform> content = Content();
    if (!content) return;
    const Vec2 step = std::exchange(_dragStep, {});
    if (!_isDragging) {
        Coast();
    } else if (inertia) {
        // A finger that rests before it lifts loses the fling: each still frame leaves 70% of the
        // speed, so 1000 becomes 700.
        velocity = Lerp(velocity, step / Time::FRAME_TIME, SPEED_BLEND);
    }

    const Rect place = Rect::FromCenter(content->AnchoredPosition(), content->Size());
    if (std::exchange(_lastPlace, place) != place) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::Coast() {
    const Vec2 before = Content()->AnchoredPosition();
    const Vec2 rest = WithinLimits(before);
    Vec2 position = before;
    for (const int axis : {0, 1}) {
        const float gap = before[axis] - rest[axis];
        // A fling may run past the end for a frame; the spring then takes over its speed and
        // brings the content back.
        if (movement == ScrollMovement::Elastic && std::abs(gap) > RESTING_GAP) {
            position[axis] = rest[axis] + Spring(gap, velocity[axis], elasticity);
            if (std::abs(position[axis] - rest[axis]) <= RESTING_GAP) velocity[axis] = 0;
        } else {
            // The power makes the loss over a second the same at any frame rate.
            velocity[axis] *= inertia ? std::pow(decelerationRate, Time::FRAME_TIME) : 0;
            if (std::abs(velocity[axis]) < RESTING_SPEED) velocity[axis] = 0;
            position[axis] += velocity[axis] * Time::FRAME_TIME;
        }
    }
    if (movement == ScrollMovement::Clamped) position = WithinLimits(position);
    if (position != before) Content()->SetAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    _isDragging = false;
    StopMovement();
}

}  // namespace engine
