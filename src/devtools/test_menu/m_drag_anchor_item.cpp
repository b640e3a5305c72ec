/*
 * Tells a tap from a drag by a small state machine and moves the button accordingly. A press
 * becomes a drag once the pointer has gone far enough; releasing a drag eases the button towards a
 * corner, and releasing a mere press raises onClick.
 */
#include "devtools/test_menu/m_drag_anchor_item.h"

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace Zelva {

REGISTER_COMPONENT(MDragAnchorItem);

void MDragAnchorItem::Describe(Fields& fields) {
    fields("minimumDragLength", minimumDragLength)("anchorOffset", anchorOffset)("interactiveArea", interactiveArea);
}

Vec2 MDragAnchorItem::ToWorld(Vec2 screen) const { return GetComponent<RectTransform>()->ScreenToWorld(screen); }

void MDragAnchorItem::OnPointerDown(const PointerEventData& event) {
    _pressPosition = event.position;
    // A snap still under way would go on moving the button while it is held.
    _tweener.Kill();
    state = STATE::PRESS;
}

void MDragAnchorItem::OnDrag(const PointerEventData& event) {
    const Vec2 moved = glm::abs(event.position - _pressPosition);
    if (state == STATE::DRAG) {
        Object()->SetPosition(ToWorld(event.position));
    } else if (state == STATE::PRESS && std::max(moved.x, moved.y) >= minimumDragLength) {
        interactiveArea->SetActive(true);
        state = STATE::DRAG;
    }
}

void MDragAnchorItem::OnPointerUp(const PointerEventData& event) {
    if (state == STATE::PRESS) onClick.Invoke();
    if (state != STATE::DRAG) return;
    // On a screen 1000 wide with an offset of 50, a release at x = 600 goes to 950, and one at
    // exactly 500 goes to 50.
    const Vec2 corner(event.position.x > Screen::Width() / 2 ? Screen::Width() - anchorOffset.x : anchorOffset.x,
                      event.position.y > Screen::Height() / 2 ? Screen::Height() - anchorOffset.y : anchorOffset.y);
    _tweener = Tween::Move(Object(), ToWorld(corner), 0.5f).SetEase(Ease::OutQuart);
    interactiveArea->SetActive(false);
    state = STATE::NONE;
}

}  // namespace Zelva
