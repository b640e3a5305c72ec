#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// A gift of coins.
class CoinGiftPopupUI : public PopupUIBase {
public:
    void Init();
};

}  // namespace Tuvani::Velvetpaw
