/*
 * Counts how long a row lies at rest, and after four seconds pulses one of its items. An item off
 * its slot's origin, or a row without items, ends the hint and sets the count back to zero.
 * `Target` stays set while a hint runs, which keeps a second one from starting.
 */
#include "foundation/guides/d_notouch_guide_child.h"

#include "foundation/common/tween_presets.h"

namespace Zelva {
namespace {

constexpr float PATIENCE = 4;  // seconds
constexpr float PULSE_SCALE = 1.2f;

}  // namespace

REGISTER_COMPONENT(DNotouchGuideChild);
REGISTER_COMPONENT(DNotouchGuideChildV2);

void DNotouchGuideChild::Update() {
    if (On) OnCheck();
}

bool DNotouchGuideChild::IsRowAtRest() const {
    bool hasItem = false;
    for (const auto& slot : Object()->ChildList()) {
        if (slot->ChildCount() == 0) continue;
        if (Length(slot->Child(0)->LocalPosition()) >= 1e-5f) return false;
        hasItem = true;
    }
    return hasItem;
}

void DNotouchGuideChild::OnCheck() {
    if (!IsRowAtRest()) return Release();
    _time += Time::Delta();
    if (_time <= PATIENCE || Target) return;
    // A row at rest has an item, so the search finds one. Its scale is read before the pulse
    // changes it.
    _targetInitScale = SearchTarget()->LocalScale();
    _notouchSequence = DCommon::Tween_TouchGuideChild_Wait_Scale(Target, soundKey, {},
                                                                 {this, &DNotouchGuideChild::Release}, PULSE_SCALE);
}

Ref<SceneObject> DNotouchGuideChild::SearchTarget() {
    const int slots = Object()->ChildCount();
    Target = nullptr;
    for (int tried = 0; tried < slots && !Target; ++tried) {
        // With three slots, items in 0 and 2 and `TargetLoop` set, successive calls give 0, 2, 0:
        // the index steps over the empty slot, and 3 wraps to 0. Without `TargetLoop` the index
        // stays at the slot where an item was found.
        const auto slot = Object()->Child(_targetIndex %= slots);
        if (slot->ChildCount() > 0) Target = slot->Child(0);
        if (!Target || TargetLoop) ++_targetIndex;
    }
    return Target;
}

void DNotouchGuideChild::Release() {
    _time = 0;
    Target = nullptr;
    _notouchSequence.Kill();
}

void DNotouchGuideChild::ResetTargetScale(Ref<SceneObject> catchTransform) {
    // Has an effect only before `Release`, which forgets the target.
    if (Target && Target != catchTransform) DCommon::SetScale(Target, _targetInitScale.x, 0.3f);
}

void DNotouchGuideChild::Stop() {
    On = false;
    Release();
}

void DNotouchGuideChild::Disable() {
    _targetIndex = 0;
    Stop();
}

}  // namespace Zelva
