#pragma once

#include "foundation/input/user_input.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

/// A dish on its platter. Tapped at the right time, it travels to the plate, is eaten, and comes back.
class FoodItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its present parent is its platter.
    void Init(int index);
    int FoodIndex() const { return _foodIndex; }
    void OnActiveButton(bool active) { _userInput->SetEnabled(active); }

    void GotoPlate();
    /// Vanishes, and pops up on its platter again.
    void RePosition();
    /// The same at once.
    void Reset();
    void Release() { ReleaseButton(); }
    /// How it rests on its platter.
    Vec2 GetItemLocalPosition() const;
    float GetItemLocalRotation() const;

private:
    void InitButton();
    void ReleaseButton() { _userInput->RemoveAllListeners(); }
    void OnPress();
    void OnRelease();
    bool IsLeaning() const;
    void LieOnPlatter();

    Ref<UserInput> _userInput;
    Ref<Sprite> _spriteRenderer;
    Ref<SceneObject> _plateTransform;
    Ref<SceneObject> _initParent;
    int _foodIndex = 0;
};

}  // namespace Tuvani::Velvetpaw
