#pragma once

#include "data/define.h"
#include "hud/base/ui_user_input.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class CatListPopupUI;

/// An egg's price.
class CoinTag : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int coin);
    void SetActive(bool active);
    /// Flashes red: there are not enough coins.
    void OnFailed();

    Ref<Image> coinImg;
    Ref<Image> coinFailImg;
    Ref<Text> coinText;
};

/// One cat of the cat list.
class CatListPopupUIItem : public UIUserInput {
public:
    void Describe(Fields& fields) override;

    void Init(CAT_TYPE catType);
    /// Begins to take taps.
    void OnInput(Ref<CatListPopupUI> popupUI);
    /// Pulses, as a part of a recipe.
    void OnHint();
    void BuyToFailed();
    /// Whether the cat is owned.
    bool BlindCheck() const;
    void Release() override;

    CAT_TYPE CatType = CAT_TYPE::none;
    /// Not owned, or not grown.
    bool IsEgg = false;
    /// Cleared by Init.
    Action OnBuyCompleted;

private:
    void ShowPictures();
    void OnTap();
    void Buy(int cost);

    Ref<Image> _icon;
    Ref<Image> _iconshadow;
    Ref<Image> _eggBlind;
    Ref<Image> _eggWhite;
    Ref<Image> _keyImg;
    Ref<CoinTag> _coinTag;
    Ref<CatListPopupUI> _popupUI;
};

}  // namespace Tuvani::Velvetpaw
