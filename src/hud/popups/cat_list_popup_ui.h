#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// The list of all cats, where eggs are bought.
class CatListPopupUI : public PopupUIBase {
public:
    void Init();
};

}  // namespace Tuvani::Velvetpaw
