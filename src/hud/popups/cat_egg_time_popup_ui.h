#pragma once

#include "data/define.h"
#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// Offers to let an egg hatch sooner.
class CatEggTimePopupUI : public PopupUIBase {
public:
    void Init(CAT_TYPE catType);
};

}  // namespace Tuvani::Velvetpaw
