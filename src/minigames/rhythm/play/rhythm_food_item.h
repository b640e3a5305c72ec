#pragma once

#include "foundation/library.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

class RhythmFoodPlate;

/// One mouthful: a cake, a scoop or a sugared fruit.
class RhythmFoodItem : public Component {
public:
    static constexpr int KINDS = 5;
    /// Below this it has gone past the cat.
    static constexpr float MISS_Y = -1.85f;

    void Describe(Fields& fields) override;

    /// Puts it on a plate, from where it can be missed.
    void Init(Ref<RhythmFoodPlate> plate, int index, int itemIndex);
    /// As any kind of food.
    void Init(Ref<RhythmFoodPlate> plate, int index) { Init(plate, index, Random::Range(0, KINDS)); }
    /// Only its looks.
    void ShowKind(int itemIndex);
    void Blink();
    /// Eaten.
    void Hit();
    /// Gone from its plate, uneaten.
    void Dispose();
    void Release();

    Ref<RhythmFoodPlate> Plate() const { return _plate; }
    /// Its place on the plate, from the bottom.
    int Index() const { return _index; }
    /// Its kind.
    int ItemIndex() const { return _itemIndex; }

private:
    void SetObservable();
    void SetSoringOrder();

    Ref<Sprite> _foodSpriteRenderer;
    Ref<RhythmFoodPlate> _plate;
    int _index = 0;
    int _itemIndex = 0;
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
