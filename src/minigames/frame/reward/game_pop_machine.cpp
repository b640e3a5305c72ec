/*
 * Runs the capsule machine as one chain: the entry animation ends, the lever wakes, the globe
 * shakes, the ball drops and opens, and coins fly to the counter. Part of the chain is coroutines
 * and part is animation callbacks, so OnPlay can't simply await it and waits for _end instead. The
 * gold is paid in one go as the ball opens, and the flying coins only show it.
 */
#include "minigames/frame/reward/game_pop_machine.h"

#include "data/user_control.h"
#include "engine/render/sprite.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "hud/coins/coin_box_ui.h"
#include "minigames/frame/game_scene.h"
#include "services/sound/extension.h"
#include "world/capsule/capsule_globe.h"
#include "world/capsule/capsule_lever.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::array REWARDS{10, 15, 20, 25, 30};
constexpr Vec2 INLET{-4.212f, 1.646f};
constexpr float AUTO_SPIN_DELAY = 5;
constexpr float SHAKE_SECONDS = 1;
constexpr int KICKED_BALLS = 6;
constexpr float COIN_BOX_Y = -27.3f;
constexpr float BURST_SHARE = 0.75f;  // of the capsule's opening
constexpr int FLYING_COINS = 15;
constexpr Vec2 COIN_SPREAD{1.1f, 0.9f};
constexpr float LEAVE_DELAY = 3;

// A trampoline game uses its type alone as the skin name. The others join name and thema, so "a"
// and "b" give "a_b".
std::string EntrySkin(const GameInfoData& info) {
    if (info.GameType == GAME_TYPE::trampoline) return std::string(ToString(info.GameType));
    return fmt::format("{}_{}", info.GameName, info.GameThema);
}

}  // namespace

REGISTER_COMPONENT(GamePopMachine);

void GamePopMachine::Describe(Fields& fields) {
    fields("entrySkeletonAnimation", _entrySkeletonAnimation)("lever", _lever)("globe", _globe)("lightBox", _lightBox);
    fields("coinPivot", _coinPivot)("coinGO", _coinGO)("coinBoxUI", _coinBoxUI);
}

Task GamePopMachine::OnPlay() {
    // Cleared first, or a second play would return at once on the flag left by the one before.
    _end = false;
    _globe->DressBalls();
    DCommon::SetSkin(_entrySkeletonAnimation, EntrySkin(GameScene::GameInfoData()));
    _entrySkeletonAnimation->SetAnimation(0, "energy", false)
        .OnEvent("in", {this, [] { PlayEffect("reward/10_mini_splash", INLET, "game_jelly_in"); }})
        .OnComplete({this, &GamePopMachine::ActivateLever});
    co_await Until([this] { return _end; });
}

void GamePopMachine::OnStop() {
    // Leaves _end as it is, so a caller that stops the machine has to move on by itself and not
    // wait for OnPlay to finish. GameRewardScene does so on a back click.
    StopAllSteps();
    _lever->Deactivate();
    // A time scale of zero freezes the skeleton in its present pose.
    _entrySkeletonAnimation->timeScale = 0;
    _globe->Ball()->timeScale = 0;
}

void GamePopMachine::ActivateLever() {
    Extension::Play("narr_kitten_43");
    _lever->Activate(AUTO_SPIN_DELAY, {this, [this] { Run(SpinHandler()); }});
}

Task GamePopMachine::SpinHandler() {
    _lever->PlayTurnSounds();
    co_await _lever->Spin();
    _lever->HideHints();
    PlayEffect("reward/12_mini_spread_burst", _lever->Object()->Position());

    _globe->Shake(Object(), {this, [this] { _globe->BallShake(KICKED_BALLS); }});
    // The shake goes on until ShakeOff, and this wait sets how long that is.
    co_await RealSeconds(SHAKE_SECONDS);
    _globe->ShakeOff(Object(), 0);
    co_await OnPopBall();
}

Task GamePopMachine::OnPopBall() {
    co_await _globe->DropBall();

    _coinBoxUI->Object()->SetActive(true);
    // Set up before BallOpen adds the gold, so the counter starts from the balance without the
    // reward.
    _coinBoxUI->Init();
    Tween::AnchoredMoveY(_coinBoxUI, COIN_BOX_Y, 0.5f).SetEase(Ease::OutBack);
    Tween::Fade(_lightBox, 0.5f, 1);
    Extension::Play("game_giftball_move");
    _globe->TakeOutBall(Object());
    co_await _globe->PresentBall({0, 0});
    BallOpen();
}

void GamePopMachine::BallOpen() {
    Tween::Fade(_lightBox, 0, 1);
    // Does not wait for the coins, so the payout doesn't depend on their flights. The same fifteen
    // fly whether 10 or 30 was drawn.
    UserControl::UserData().protocalData.AddGold(Random::Pick(REWARDS));
    for (int i = 0; i < FLYING_COINS; ++i) FlyCoin(i);

    Extension::Play("game_giftball_open");
    const TrackEntry opening =
        _globe->Ball()->SetAnimation(0, "open", false).OnComplete({this, [this] {
                                                                       Tween::DelayedCall(this, LEAVE_DELAY,
                                                                                          [this] { _end = true; });
                                                                   }});
    // The burst is tied to the length of the animation: an opening of 2 seconds would set it off
    // at 1.5.
    Tween::DelayedCall(this, BURST_SHARE * opening.Duration(), [] {
        DEffectManager::Instance()->PlayInatantiate("reward/15_mini_spread_burst", "game_pompitto_end");
    });
}

void GamePopMachine::FlyCoin(int index) {
    const auto coin = Instantiate(_coinGO, _coinPivot);
    coin->SetActive(true);
    coin->SetLocalPosition(
        {Random::Range(-COIN_SPREAD.x, COIN_SPREAD.x), Random::Range(-COIN_SPREAD.y, COIN_SPREAD.y)});

    // Each coin leaves 0.025 seconds after the one before: coin 0 waits 0.3 seconds, coin 14 waits
    // 0.65. The last one lands 1.5 + 0.25 + 0.65 + 0.5 = 2.9 seconds after the ball begins to
    // open, before the leave delay can run out.
    const auto flyToCounter = [this, coin, delay = 0.3f + 0.025f * static_cast<float>(index)] {
        Tween::Scale(coin, 0.6f, 0.4f).SetDelay(delay);
        Tween::Jump(coin, _coinBoxUI->CoinPosition(), 0.5f, 1, 0.5f)
            .SetDelay(delay)
            .OnStart(this, [] { Extension::Play("game_giftball_coin"); })
            .OnComplete(this, [this, coin] {
                // The shrinking takes 0.4 seconds and the jump 0.5, so no tween still needs the
                // coin here.
                Destroy(coin);
                _coinBoxUI->OnUserCoinMatch();
            });
    };
    Tween::Scale(coin, 0.8f, 0.25f).From(0).SetDelay(1.5f).OnComplete(this, flyToCounter);
}

}  // namespace Tuvani::Velvetpaw
