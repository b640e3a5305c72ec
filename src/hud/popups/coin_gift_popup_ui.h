#pragma once

#include "hud/base/popup_ui_base.h"

namespace Tuvani::Velvetpaw {

/// Shows a gift of coins that the wallet already holds. Only its own button closes it.
class CoinGiftPopupUI : public PopupUIBase {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The coins fly to the counter.
    void Close();
    using PopupUIBase::Close;
    void Release();

private:
    Ref<UIUserInput> _adsBtn;
};

}  // namespace Tuvani::Velvetpaw
