#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// The list of mini games.
class GameListPopupUI : public PopupUIBase {
public:
    void Init();
};

}  // namespace Tuvani::Velvetpaw
