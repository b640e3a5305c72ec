#pragma once

#include "data/tables/db_rows.h"
#include "foundation/library.h"

namespace engine {
class Sprite;
class WorldText;
}  // namespace engine

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class ToyItemKitchen;

/// A food in the fridge. A tap buys one serving of it; a free or a bought one is dragged to the cat.
class ToyItemKitchenItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const DBFoodData& data);
    /// The fridge is closing: it goes back to its place uneaten, and takes no more touches.
    void Release();
    void SetInteraction(bool active);

private:
    void Refresh();
    void SetCointag();
    void SetupUserInput();

    void OnPress();
    void OnDrag();
    void OnRelease();

    void Feed();
    void PutBack();
    void ReturnToSlot();
    void Buy();
    void OnPaid();
    void RefusePurchase();

    Ref<SceneObject> _cointagGO;
    Ref<WorldText> _text;
    Ref<SceneObject> _parent;  // its slot in the row

    Ref<ToyItemKitchen> _kitchen;
    Ref<UserInput> _userInput;
    Ref<Sprite> _spriteRenderer;
    DBFoodData _data;
    bool _isbuy = false;  // it is free, or a serving is held
    bool _isReleased = false;
};

}  // namespace Tuvani::Velvetpaw
