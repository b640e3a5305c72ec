#pragma once

#include "foundation/library.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class UIUserInput;

/// The coin counter, "Prefabs/UI/CoinBox". The wallet changes first; the number shown runs after it, coin by coin.
class CoinBoxUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Shows the balloon that points out the plus button, if it is due.
    void CoinBoxBalloon();
    /// Shows the wallet at once.
    void Refresh();
    /// Of the plus button.
    void SetInteraction(bool active);
    void CoinIconBounce();
    /// Counts up or down to the wallet.
    void OnUserCoinMatch();

    /// Throws coins that have been spent to the world point of what they bought.
    void CoinPop(Vec2 position, float duration);
    void CoinPop(Vec2 position, float scale, int count, Action oncompleted, float duration);

    /// The coin icon, at which flying coins aim.
    Ref<SceneObject> CoinTransform() const;
    Vec2 CoinPosition() const { return CoinTransform()->Position(); }

    /// Set by Init.
    Ref<engine::RectTransform> RectTransform;

private:
    void OnEnable() override;

    void OnClickCoin(Ref<UIUserInput> userInput);
    Task Count();
    Task ThrowCoins(Vec2 position, float scale, int count, Action oncompleted, float duration);

    Ref<Image> _coinImg;
    Ref<Text> _coinText;
    Ref<UIUserInput> _plusBtn;
    Ref<UIUserInput> _plusBalloon;
    Ref<SceneObject> _coinPivot;
    Ref<Image> _instanceCoin;
    bool _wait = false;
};

}  // namespace Tuvani::Velvetpaw
