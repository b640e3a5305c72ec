/*
 * Sells figures for coins through a machine whose price tag doubles as its state. A tap goes from
 * OnRelease to PayCoinBallMachine, which plays for fun if the collection is full, and otherwise
 * draws a figure or refuses, depending on the payment. The tag's tweens and the touch collider are
 * switched together, so showing, hiding, shaking and pulsing each begin by ending what the tag was
 * doing or follow on from a step that did.
 */
#include "toys/hidden/toy_item_ball_machine.h"

#include "data/user_control.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundation/common/d_common.h"
#include "foundation/input/user_input.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "hud/absolute_ui.h"
#include "hud/coins/coin_box_ui.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/hidden/toy_item_hidden_showcase.h"
#include "toys/toy_manager.h"
#include "world/house/content_select_inside.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr std::array SKINS{"blue", "red", "purple"};
constexpr float TAG_DELAY_ON_ARRIVAL = 0.5f;
constexpr float TAG_DELAY_AFTER_UNWRAPPING = 4;  // the guide explains the machine meanwhile
constexpr float TAG_SECONDS = 0.5f;
constexpr float TAG_PULSE = 1.1f;
constexpr int COINS_THROWN = 5;
constexpr float THROWN_COIN_SCALE = 0.65f;

HiddenData& Collection() { return UserControl::UserData().HiddenData; }

}  // namespace

REGISTER_COMPONENT(ToyItemBallMachine);

void ToyItemBallMachine::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("ballmachine", _ballmachine)("ballCoinTag", _ballCoinTag)("coinImage", _coinImage);
    fields("particle", _particle)("scale", _scale);
}

void ToyItemBallMachine::Init() {
    ToyItem::Init();
    if (!_isInitialized) return;
    _ballmachine->SetAnimation(0, "idle", true);
    _ballCoinTag->SetActive(false);
    ShowCoinTag(DSceneLoadManager::Instance()->IsSceneLoading() ? TAG_DELAY_ON_ARRIVAL : TAG_DELAY_AFTER_UNWRAPPING);
}

void ToyItemBallMachine::ShowCoinTag(float delay) {
    const bool isComplete = Collection().CheckAll();
    // With figures left to buy, this shuts the machine until the tag's tween starts after its
    // delay; with a full collection it opens it at once.
    SetTouchable(isComplete);
    if (isComplete) return _ballCoinTag->SetActive(false);

    StillTag();
    Tween::Scale(_ballCoinTag, _scale, TAG_SECONDS)
        .From(0)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnStart(this,
                 [this] {
                     _ballCoinTag->SetActive(true);
                     SetTouchable(true);
                 })
        .OnComplete(this, [this] { PulseTag(); });
}

void ToyItemBallMachine::HideCoinTag(Action oncompleted) {
    SetTouchable(false);
    // Also cancels a ShowCoinTag still in its delay, whose OnStart would otherwise bring the tag
    // back and make the machine touchable again.
    Tween::Kill(_ballCoinTag);
    Tween::Scale(_ballCoinTag, 0, TAG_SECONDS).SetEase(Ease::InBack).OnComplete(oncompleted);
}

void ToyItemBallMachine::OnRelease(Ref<UserInput>) {
    SpringBack(false);
    if (IsTouchInside()) PayCoinBallMachine();
}

void ToyItemBallMachine::PayCoinBallMachine() {
    if (Collection().CheckAll()) return PlayForFun();
    UserControl::UserData().protocalData.CostGold(PRICE) ? DrawFigure() : Refuse();
}

void ToyItemBallMachine::PlayForFun() {
    // Ends any tween still on the machine, so that only the two below shape the bounce; y has its
    // own, with a stronger overshoot.
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, 0.15f).SetEase(Ease::InBack).SetDelay(0.05f);
    Tween::ScaleY(Object(), 1, 0.15f).SetEase(Ease::OutBack, 20).SetDelay(0.05f);

    // Stopped first, so that quick taps restart the sound instead of layering it.
    Extension::Stop("hidden_done");
    Extension::Play3D("hidden_done", Object()->Position());
    DCommon::SetSkin(_ballmachine, Random::Pick(SKINS));
    // No blending, so the machine cuts straight from "move" to "idle".
    _ballmachine->SetMix("move", "idle", 0);
    // Switching the object off and on makes the effect start over, even if it is still showing
    // from the last tap.
    const auto restartParticle = [this] {
        _particle->SetActive(false);
        _particle->SetActive(true);
    };
    _ballmachine->SetAnimation(0, "move", false).OnEvent("particle", {this, restartParticle});
    _ballmachine->AddAnimation(0, "idle", true);
}

void ToyItemBallMachine::DrawFigure() {
    FirebaseManager::Instance()->CoinUse("showcase_ballmachine");
    UIManager::Instance()->CreateBlock(true);
    // Stored with the payment: all that follows is only for show.
    Collection().AddCat();
    const auto showcase = ToyManager::Instance()->GetToyItem(TOY_TYPE::showcase).As<ToyItemHiddenShowcase>();
    // Takes the last entry of the list as the figure just added, so this has to follow AddCat
    // directly.
    showcase->HiddenShowcase()->ADDCat(Collection()._catList.back());
    SpringBack(true);

    const auto house = Scenes::FindComponent<ContentSelectInside>();
    house->BallMachineReady();
    // Two links: when the coins have landed the tag shrinks away, and when that is done the house
    // shows the machine.
    const Action onPaid{this, [this, house] { HideCoinTag({house, [house] { house->ShowBallMachine(); }}); }};
    UIManager::Instance()->AbsoluteUI->CoinBoxUI()->CoinPop(_coinImage->Position(), THROWN_COIN_SCALE, COINS_THROWN,
                                                            onPaid, 0.5f);
    if (Collection().CheckAll()) _ballCoinTag->SetActive(false);
}

void ToyItemBallMachine::Refuse() {
    Extension::Play("contents_list__egg_fail");
    StillTag();
    // Four yoyo loops of 0.15 seconds swing the tag 0, -30, 0, -30, 0, so after 0.6 seconds it is
    // upright again and can pulse.
    Tween::LocalRotate(_ballCoinTag, -30, 0.15f).SetLoops(4, LoopType::Yoyo).OnComplete(this, [this] { PulseTag(); });
}

void ToyItemBallMachine::StillTag() {
    Tween::Kill(_ballCoinTag);
    _ballCoinTag->SetLocalRotation(0);
}

void ToyItemBallMachine::PulseTag() {
    // Goes back to the plain size first, since a killed tween may have left the tag at any scale.
    // After that it swings endlessly between _scale and 1.1 times _scale.
    Tween::Scale(_ballCoinTag, _scale, 0.25f).OnComplete(this, [this] {
        Tween::Scale(_ballCoinTag, TAG_PULSE * _scale, 0.5f).SetLoops(-1, LoopType::Yoyo);
    });
}

void ToyItemBallMachine::SetTouchable(bool touchable) { _userInput->TouchCollider()->SetEnabled(touchable); }

}  // namespace Tuvani::Velvetpaw
