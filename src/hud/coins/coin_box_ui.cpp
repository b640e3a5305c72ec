/*
 * Shows the coin count and lets it run after the wallet by one coin a frame, and handles the plus
 * button with its hint balloon. The text itself holds the number reached so far, and _wait keeps a
 * second count from starting beside the first. Init connects the button, and CoinPop throws pooled
 * coins while the same count runs.
 */
#include "hud/coins/coin_box_ui.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/prefs/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/tween_presets.h"
#include "foundation/pool/object_pool_extensions.h"
#include "hud/base/ui_user_input.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr int BALLOON_DUE = 0;
constexpr int BALLOON_SEEN = 1;
constexpr float BALLOON_SECONDS = 0.5f;
constexpr float BALLOON_BOB = 5;

constexpr float PRESSED_SCALE = 1.2f;
constexpr float PRESS_SECONDS = 0.3f;
constexpr float BOUNCE_SECONDS = 0.085f;

constexpr int THROWN_COINS = 5;
constexpr float THROW_HEIGHT = 0.2f;
constexpr float THROW_SPACING = 0.2f;  // between two coins, as a share of one's flight

int Wallet() { return UserControl::UserData().protocalData.gold(); }

// A key that was never written reads as -1, so the balloon is not due until a 0 has been stored.
bool IsBalloonDue() { return Prefs::GetInt(DGameKeyBundle::CoinboxBalloon, -1) == BALLOON_DUE; }

}  // namespace

REGISTER_COMPONENT(CoinBoxUI);

void CoinBoxUI::Describe(Fields& fields) {
    fields("coinImg", _coinImg)("coinText", _coinText)("plusBtn", _plusBtn)("plusBalloon", _plusBalloon);
    fields("coinPivot", _coinPivot)("instanceCoin", _instanceCoin);
}

void CoinBoxUI::OnEnable() {
    // Being hidden ends a count in the middle.
    if (std::exchange(_wait, false)) Refresh();
}

void CoinBoxUI::Init() {
    RectTransform = GetComponent<engine::RectTransform>();
    Refresh();

    // Drops the handlers of an earlier Init, which would otherwise run twice for a tap.
    _plusBtn->Release();
    _plusBtn->onPress.Add(this, [this] { DCommon::SetScale(_plusBtn->Object(), PRESSED_SCALE, PRESS_SECONDS); });
    _plusBtn->onRelease.Add(this, [this] { DCommon::SetScale(_plusBtn->Object(), 1, PRESS_SECONDS); });
    _plusBtn->onCompleted.Add(this, &CoinBoxUI::OnClickCoin);
    CoinBoxBalloon();
}

void CoinBoxUI::CoinBoxBalloon() {
    if (!_plusBalloon) return;
    const Ref<SceneObject> balloon = _plusBalloon->Object();
    balloon->SetActive(IsBalloonDue());
    if (!balloon->IsActive()) return;

    Tween::Kill(balloon);
    // The bobbing starts when the pop is done, and is relative to where the balloon then stands.
    Tween::Scale(balloon, 1, BALLOON_SECONDS).From(0).SetEase(Ease::OutBack).OnComplete(this, [balloon] {
        Tween::LocalMoveY(balloon, BALLOON_BOB, 2).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    });
    _plusBalloon->Release();
    _plusBalloon->onCompleted.Add(this, &CoinBoxUI::OnClickCoin);
}

// Serves both the button and the balloon. A completed tap does not raise onRelease, so the scale
// is restored here.
void CoinBoxUI::OnClickCoin(Ref<UIUserInput> userInput) {
    DCommon::SetScale(userInput->Object(), 1, PRESS_SECONDS);
    if (IsBalloonDue()) Prefs::SetInt(DGameKeyBundle::CoinboxBalloon, BALLOON_SEEN);

    if (_plusBalloon && _plusBalloon->Object()->IsActive()) {
        const Ref<SceneObject> balloon = _plusBalloon->Object();
        // A second tap while the balloon shrinks must not open the popup again.
        _plusBalloon->onCompleted.RemoveAll();
        DCommon::SetScale(balloon, 0, BALLOON_SECONDS, {this, [balloon] { balloon->SetActive(false); }});
    }
    UIManager::Instance()->ShowCoinRewardADSPopupUI();
}

void CoinBoxUI::Refresh() { _coinText->text = std::to_string(Wallet()); }

void CoinBoxUI::SetInteraction(bool active) { _plusBtn->SetEnabled(active); }

Ref<SceneObject> CoinBoxUI::CoinTransform() const { return _coinImg->Object(); }

void CoinBoxUI::CoinIconBounce() {
    Tween::Kill(CoinTransform());
    CoinTransform()->SetLocalScale(1);
    DCommon::Tween_Object_Scaling(CoinTransform(), 1, 0, BOUNCE_SECONDS);
}

void CoinBoxUI::OnUserCoinMatch() {
    if (!_wait) Run(Count());
}

Task CoinBoxUI::Count() {
    _wait = true;
    // From 7 to a wallet of 9 it writes 8, then 9, and the third pass finds them equal, so the
    // icon bounces three times. The wallet is read anew on each pass, so a change during the count
    // is followed.
    for (bool matched = false; !matched;) {
        const int shown = std::stoi(_coinText->text);
        matched = shown == Wallet();
        _coinText->text = std::to_string(std::clamp(Wallet(), shown - 1, shown + 1));
        co_await NextFrame();
        CoinIconBounce();
    }
    // The wallet may have changed during the last awaited frame.
    Refresh();
    _wait = false;
}

void CoinBoxUI::CoinPop(Vec2 position, float duration) { CoinPop(position, 1, THROWN_COINS, {}, duration); }

void CoinBoxUI::CoinPop(Vec2 position, float scale, int count, Action oncompleted, float duration) {
    Run(ThrowCoins(position, scale, count, oncompleted, duration));
}

Task CoinBoxUI::ThrowCoins(Vec2 position, float scale, int count, Action oncompleted, float duration) {
    OnUserCoinMatch();
    Tween lastThrow;
    for (int i = 0; i < count; ++i) {
        Extension::Play("contents_purchase");
        const Ref<SceneObject> coin = Spawn(_instanceCoin, _coinPivot)->Object();
        // A coin from the pool may still have the place and scale in which its last flight ended.
        coin->SetLocalPosition({0, 0});
        coin->SetLocalScale(1);
        coin->SetLocalRotation(0);
        coin->SetActive(true);

        Tween::Scale(coin, scale, duration);
        lastThrow = Tween::Jump(coin, position, THROW_HEIGHT, 1, duration).OnComplete(coin, [coin] { Recycle(coin); });
        // With a duration of 1, five coins leave at 0, 0.2, 0.4, 0.6 and 0.8 seconds, and the last
        // one lands at about 1.8. Only then does oncompleted run.
        co_await Seconds(duration * THROW_SPACING);
    }
    co_await lastThrow;
    oncompleted();
}

}  // namespace Tuvani::Velvetpaw
