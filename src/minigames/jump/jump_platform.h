#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// One platform of the tower, with whatever lies on it.
class JumpPlatform : public Component {
public:
    /// In the order of the level table's weights.
    enum class Kind { Stable, SlowBurst, FastBurst, Goal };
    enum class Item { None, Donut, Coin, Trampoline };

    void Describe(Fields& fields) override;

    void Init(int row, int column, Item itemindex, Kind platformtype);
    /// The cat has landed here.
    void Land();
    /// It will not burst.
    void ChangeSafePlatform(bool effectoff);
    void LandSoundPlay();
    /// The cat has left, which also stops the bursting.
    void LandSoundStop();

    int Row = 0;
    int Column = 0;
    Item ItemIndex = Item::None;
    Kind PlatformType = Kind::Stable;

private:
    void SetKind(Kind kind);
    void ShowReward();
    void QueueBurst();
    void PopBubble();
    void UseItem();

    Ref<SkeletonPlayer> _platformSk;
    Ref<SkeletonPlayer> _trampolineSK;
    Ref<Sprite> _donut;
    Ref<Sprite> _coin;
    Ref<SceneObject> _giftTransform;
    Ref<SkeletonPlayer> _giftBubble;
    Ref<Sprite> _giftBoxSpriteRenderer;
    Ref<Sprite> _starSpriteRenderer;
    int _poppedBubbles = 0;
};

}  // namespace Tuvani::Velvetpaw
