#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// Offers coins for watching an advert.
class CoinRewardADSPopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Close(Action oncompleted = {}) override;
    void Release();

private:
    void Pay();

    Ref<UIUserInput> _adsBtn;
    bool _watchAds = false;
};

}  // namespace Tuvani::Velvetpaw
