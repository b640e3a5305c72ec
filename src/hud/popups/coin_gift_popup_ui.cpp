/*
 * Runs a coin gift popup from opening to recycling: Show's callback arms the button, and a tap
 * disarms it, hides the popup, sprays coins and returns it to the pool.
 */
#include "hud/popups/coin_gift_popup_ui.h"

#include "foundation/pool/m_object_pool.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(CoinGiftPopupUI);

void CoinGiftPopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("adsBtn", _adsBtn);
}

void CoinGiftPopupUI::Init() {
    // Drops old listeners, so a tap does nothing until Show's callback arms the button.
    Release();
    Show("contents_coin_open", {this, [this] { ListenForTap(_adsBtn, {this, [this] { Close(); }}); }});
}

void CoinGiftPopupUI::Close() {
    Release();
    Hide("contents_coin_close", {this, [this] {
                                     UIManager::Instance()->ShowCoinSpray(0.7f);
                                     MObjectPool::Recycle(this);
                                 }});
}

void CoinGiftPopupUI::Release() { _adsBtn->Release(); }

}  // namespace Tuvani::Velvetpaw
