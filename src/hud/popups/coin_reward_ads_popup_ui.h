#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// Offers coins for watching an advert.
class CoinRewardADSPopupUI : public PopupUIBase {
public:
    void Init();
};

}  // namespace Tuvani::Velvetpaw
