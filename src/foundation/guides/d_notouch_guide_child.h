#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Zelva {

/// Pulses one item of a row that nobody has touched for a while. Its children are the slots, and a slot's first
/// child is its item, which rests at the slot's origin.
class DNotouchGuideChild : public Component {
public:
    void Describe(Fields& fields) override { fields("soundKey", soundKey)("On", On)("TargetLoop", TargetLoop); }

    void OnCheck();
    /// The next item to pulse. At least one slot must hold one.
    Ref<SceneObject> SearchTarget();
    /// Ends a hint, and starts the count again.
    void Release();
    void ResetTargetScale(Ref<SceneObject> catchTransform);
    void Play() { On = true; }
    void Stop();
    void Disable();
    void Reset() { _time = 0; }

    std::string soundKey;
    bool On = false;
    /// Take the items in turn, and not always the same.
    bool TargetLoop = false;
    Ref<SceneObject> Target;

private:
    void Update() override;
    bool IsRowAtRest() const;

    Vec2 _targetInitScale;
    int _targetIndex = 0;
    float _time = 0;
    Sequence _notouchSequence;
};

/// Marks a row; it does nothing.
class DNotouchGuideChildV2 : public Component {};

}  // namespace Zelva
