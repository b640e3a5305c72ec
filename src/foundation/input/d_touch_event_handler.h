#pragma once

#include "foundation/library.h"

namespace Zelva {

/// The base of components that want the world positions of one finger, wherever it lands.
class DTouchEventHandler : public Component {
public:
    void Describe(Fields& fields) override { fields("IgnoreUI", IgnoreUI); }

    /// Also take touches that begin on the UI.
    bool IgnoreUI = false;

protected:
    /// Off at first. Either way, the finger that is down now is forgotten.
    void SetEnable(bool enable);

    virtual void OnPress(Vec2 position) = 0;
    /// Every frame, even while the finger is still.
    virtual void OnDrag(Vec2 position) = 0;
    virtual void OnRelease(Vec2 position) = 0;

    void Update() override;

private:
    void TouchEvent();

    std::optional<int> _fingerID;
    bool _enable = false;
};

}  // namespace Zelva
