/*
 * Passes each phase of a drag to the scroll view first and raises its own action second, so
 * listeners run after the scroll view.
 */
#include "services/more_apps/scroll_event.h"

namespace Zelva {

REGISTER_COMPONENT(ScrollEvent);

void ScrollEvent::OnBeginDrag(const PointerEventData& event) {
    _scrollBannerHorizontal->OnBeginDrag(event);
    onBeginDrag();
}

void ScrollEvent::OnDrag(const PointerEventData& event) {
    _scrollBannerHorizontal->OnDrag(event);
    onDrag();
}

void ScrollEvent::OnEndDrag(const PointerEventData& event) {
    _scrollBannerHorizontal->OnEndDrag(event);
    onEndDrag();
}

}  // namespace Zelva
