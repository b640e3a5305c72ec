/*
 * Trades a watched advert for coins. Init arms both buttons from Show's callback; the advert
 * button hands Pay to DUtility, and Pay credits the wallet and closes. Closing unpaid takes the
 * same way out, but _watchAds then leaves out the coin spray.
 */
#include "hud/popups/coin_reward_ads_popup_ui.h"

#include "data/user_control.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/popups/popup_button.h"
#include "hud/ui_manager.h"
#include "services/adverts/d_utility.h"
#include "services/analytics/firebase_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int COINS_AN_ADVERT = 10;

}  // namespace

REGISTER_COMPONENT(CoinRewardADSPopupUI);

void CoinRewardADSPopupUI::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields("adsBtn", _adsBtn);
}

void CoinRewardADSPopupUI::Init() {
    // The popup is pooled, so a flag left from a paid showing would spray coins on an unpaid
    // close.
    _watchAds = false;
    const Action onWatched(this, &CoinRewardADSPopupUI::Pay);
    const auto listen = [this, onWatched] {
        ListenForTap(_adsBtn, {this, [onWatched] { DUtility::Instance()->ShowReward("addcoin", onWatched); }});
        ListenForTap(_closeBtn, {this, [this] { Close(); }});
    };
    Show("contents_coin_open", {this, listen});
}

void CoinRewardADSPopupUI::Pay() {
    _watchAds = true;
    UserControl::UserData().protocalData.AddGold(COINS_AN_ADVERT);
    FirebaseManager::Instance()->SessionStart("coin_reward");
    Close();
}

void CoinRewardADSPopupUI::Close(Action) {
    Release();
    Hide("contents_coin_close", {this, [this] {
                                     // Decided when hiding calls back, by which time Pay has
                                     // already credited the coins.
                                     if (_watchAds) UIManager::Instance()->ShowCoinSpray(0.7f);
                                     MObjectPool::Recycle(this);
                                 }});
}

void CoinRewardADSPopupUI::Release() {
    _adsBtn->Release();
    _closeBtn->Release();
}

}  // namespace Tuvani::Velvetpaw
