#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Gives the finger's place in the world.
using UserTouchObjectInputEvent = Event<Vec2>;

/// Something that the child can tap, or pick up and carry through the world.
class TouchObject : public Component {
public:
    void Describe(Fields& fields) override { fields("smoothtime", _smoothtime); }

    void OnPress(Vec2 position);
    virtual void OnDrag(Vec2 position);
    void OnRelease(Vec2 position);

    /// The last press was short, and did not move.
    bool isTap() const { return _isTap; }
    /// The finger has moved it since the last press.
    bool WasCarried() const { return _isDrag; }
    /// A blocked object is never picked up.
    bool Block() const { return _block; }
    void SetBlock(bool block) { _block = block; }

    UserTouchObjectInputEvent onPress;
    /// Only once the finger has moved far enough to carry the object.
    UserTouchObjectInputEvent onDrag;
    UserTouchObjectInputEvent onRelease;

protected:
    bool _isDrag = false;

private:
    double _startTime = 0;  // real seconds
    Vec2 _pressPos{0, 0};
    Vec2 _refVec{0, 0};
    float _smoothtime = 0.25f;
    bool _isTap = false;
    bool _block = false;
};

}  // namespace Tuvani::Velvetpaw
