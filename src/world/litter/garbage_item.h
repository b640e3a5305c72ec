#pragma once

#include "data/saved/garbage_data.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
}
namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

/// One piece of litter. A tap cleans it away, for a coin.
class GarbageItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(GarbagePointData data);
    void SetInteraction(bool active);
    void Show();
    void Hide();
    /// Back to the pool.
    void Release();

    GarbagePointData garbagePointData;

private:
    void OnPress();
    void OnRelease();
    void Dipose();

    Ref<Sprite> _spriteRenderer;
    Ref<UserInput> _userInput;
};

}  // namespace Tuvani::Velvetpaw
