#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// The base of the popups that end a mini game.
class GamePopupUI : public PopupUIBase {
public:
    virtual void Init() = 0;
};

}  // namespace Tuvani::Velvetpaw
