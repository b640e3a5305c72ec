#pragma once

#include "foundation/input/d_touch_event_handler.h"

namespace Tuvani::Velvetpaw {

class StudioItem;

/// A plainer way to move a stage's items, for those that stand on its layer: one jumps to the finger and follows it.
/// The studio's own items drag themselves.
class StudioContentTouchManager : public DTouchEventHandler {
private:
    static Ref<StudioItem> GetTarget(Vec2 position);

    void Awake() override { SetEnable(true); }
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease(Vec2 position) override;

    Ref<StudioItem> target;
};

}  // namespace Tuvani::Velvetpaw
