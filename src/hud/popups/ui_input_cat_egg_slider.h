#pragma once

#include "data/define.h"
#include "hud/base/ui_user_input.h"

namespace Tuvani::Velvetpaw {

/// The timer over an egg.
class UIInputCatEggSlider : public UIUserInput {
public:
    void Init(CAT_TYPE catType, Action oncompleted);
};

}  // namespace Tuvani::Velvetpaw
