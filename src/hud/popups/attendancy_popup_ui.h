#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// The week of daily gifts.
class AttendancyPopupUI : public PopupUIBase {
public:
    void Init();
    using PopupUIBase::Show;
    void Show();
};

}  // namespace Tuvani::Velvetpaw
