#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Something in a game that the playing cat can touch.
class GameItemObject : public Component {
public:
    /// From now on its trigger calls OnCollisionPlayer for whatever is tagged "Player".
    void ColliderInit();
    /// Back into the pool, if it came from there.
    virtual void Release();
    virtual void OnCollisionPlayer() {}

private:
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
