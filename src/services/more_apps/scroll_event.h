#pragma once

#include "engine/ui/scroll_rect.h"
#include "foundation/library.h"

namespace Zelva {

/// Hands the drags on its object to a scroll view, and tells of them.
class ScrollEvent : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override { fields("scrollBannerHorizontal", _scrollBannerHorizontal); }

    bool WantsDrag(const PointerEventData& event) const override { return _scrollBannerHorizontal->WantsDrag(event); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    Action onBeginDrag;
    Action onDrag;
    Action onEndDrag;

private:
    Ref<ScrollRect> _scrollBannerHorizontal;
};

}  // namespace Zelva
