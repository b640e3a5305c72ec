/*
 * Plays one turn of a capsule machine as a chain of timed steps: the panel grows in, the lever
 * turns, the globe shakes, a ball drops and opens, and its figure flies to the showcase. Lever and
 * ball each wait for the child for a while and then go on by themselves, so the chain moves
 * forward without input. The steps are coroutines, joined by callbacks from the lever, the bobbing
 * globe and the opening animation. The figure comes from the stored collection, which is read here
 * and not changed. OnEnd closes the machine before the celebration of a full collection can start.
 */
#include "world/hidden/hidden_ball_machine.h"

#include "data/user_control.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/hidden/toy_item_hidden_showcase.h"
#include "toys/toy_manager.h"
#include "world/capsule/capsule_globe.h"
#include "world/capsule/capsule_lever.h"
#include "world/cats/cat_manager.h"
#include "world/hidden/hidden_showcase_slot.h"
#include "world/house/content_select_inside.h"
#include "world/litter/garbage_manager.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float HOUSE_DIM = 0.65f;
constexpr float MACHINE_DIM = 0.5f;
constexpr float DIM_SECONDS = 0.5f;
constexpr float PATIENCE = 4;  // seconds, before the lever turns or the capsule opens by itself
constexpr float SHAKE_SECONDS = 2;
constexpr int FEWEST_KICKED = 6;
constexpr int MOST_KICKED = 8;
constexpr int LONGEST_KICK_PAUSE = 3;  // bobs
constexpr float PANEL_REST_Y = -0.6f;
constexpr float BALL_PULSE = 1.4f;
constexpr float BURST_SHARE = 0.75f;  // of the capsule's opening
constexpr float FIGURE_PULSE = 1.2f;
constexpr float ADMIRE_SECONDS = 2;
constexpr float FLIGHT_HEIGHT = 0.5f;
constexpr Vec2 SHOWCASE_IN_VIEW{1.25f, 0};
constexpr Vec2 CELEBRATION_POINT{2.18f, 0.42f};

void Celebrate() {
    FirebaseManager::Instance()->SessionStart("showcase_full");
    CatManager::Instance()->CatAllJoy(std::nullopt, true);
    Extension::Play("narr_kitten_42_edit");
    PlayEffect("contents_select/28_full_flutter", CELEBRATION_POINT, "hidden_toy_cat_collection");
}

}  // namespace

REGISTER_COMPONENT(HiddenBallMachine);

void HiddenBallMachine::Describe(Fields& fields) {
    fields("globe", _globe)("lever", _lever)("ballInput", _ballInput)("panel", _panel)("hiddenCat", _hiddenCat);
    fields("dim", _dim)("dim2", _dim2)("particle_back", _particle_back)("particle_playHandler", _particle_playHandler);
    fields("particle_balljump", _particle_balljump)("particle_ballopen", _particle_ballopen);
}

void HiddenBallMachine::Init() { Run(Appear()); }

// Only tears down. The GarbageManager interaction that Appear switched off is switched on again by
// OnEnd, not here.
void HiddenBallMachine::Dispose() {
    _lever->HideHints();
    StopAllSteps();
    Destroy(Object());
}

// Dispose hands this object to Destroy, so what follows it here, and what follows OnEnd in
// FoldAway, uses singletons and constants but no member of the component.
void HiddenBallMachine::OnEnd() {
    Scenes::FindComponent<ContentSelectInside>()->CloseBallMachine();
    Dispose();
    GarbageManager::Instance()->SetInteraction(true);
}

Task HiddenBallMachine::Appear() {
    GarbageManager::Instance()->SetInteraction(false);
    DEffectManager::Instance()->ParticleAllDestroy();
    Tween::Fade(_dim, HOUSE_DIM, DIM_SECONDS);
    Extension::Play("hidden_slot_appear");
    _globe->DressBalls();
    // The await holds back both the end of the input block and the lever until the panel stands at
    // full size.
    co_await Tween::Scale(_panel, 1, 1).From(0).SetEase(Ease::OutBack);

    UIManager::Instance()->CloseBlock();
    _particle_back->SetActive(true);
    _lever->Activate(PATIENCE, {this, &HiddenBallMachine::OnShake});
}

// When the lever turns by itself, byChild is false and the turn takes the same course, only
// without the turn sounds.
void HiddenBallMachine::OnShake(bool byChild) {
    if (byChild) _lever->PlayTurnSounds();
    _lever->Spin();
    _lever->HideHints();
    _particle_playHandler->SetPosition(_lever->Object()->Position());
    _particle_playHandler->SetActive(true);
    Run(Shake());
}

Task HiddenBallMachine::Shake() {
    _globe->Shake(_panel, {this, &HiddenBallMachine::OnBob});
    co_await RealSeconds(SHAKE_SECONDS);
    _globe->ShakeOff(_panel, PANEL_REST_Y);
    co_await OnPopBall();
}

void HiddenBallMachine::OnBob() {
    if (_bobsSinceKick == 0) _globe->BallShake(Random::Range(FEWEST_KICKED, MOST_KICKED + 1));
    // The divisor is drawn afresh at every bob, which makes the kicks irregular. After a kick on
    // count 0, a draw of 1 gives 1 % 1 = 0 and the next bob kicks again, while a draw of 2 gives 1
    // % 2 = 1 and the next bob passes without a kick. The draw has to start at 1, since a
    // remainder by 0 is undefined.
    _bobsSinceKick = (_bobsSinceKick + 1) % Random::Range(1, LONGEST_KICK_PAUSE + 1);
}

Task HiddenBallMachine::OnPopBall() {
    co_await _globe->DropBall();
    Tween::Fade(_dim2, MACHINE_DIM, 1);
    Extension::Play("game_giftball_move");
    _globe->TakeOutBall(Object());
    co_await Seconds(1);
    co_await _globe->PresentBall(Object()->Position());

    OfferBall();
    co_await Seconds(PATIENCE);
    // BallOpen disables the input, so an input that is still enabled means that nobody has pressed
    // during the wait. Without this test a ball the child has already opened would be opened a
    // second time.
    if (_ballInput->IsEnabled()) BallOpen();
}

void HiddenBallMachine::OfferBall() {
    const auto beckon = [] { Extension::Play("hidden_giftball_guide"); };
    _particle_balljump->SetActive(true);
    beckon();
    // The pulse has no end of its own. Each finished step of half a second calls beckon again,
    // which keeps the sound in time with the ball until BallOpen kills the tween.
    Tween::Scale(_ballInput->Object(), BALL_PULSE, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete(this, beckon);
    _ballInput->onPress.Add(this, &HiddenBallMachine::BallOpen);
}

// Reached by a press or by the end of the wait in OnPopBall. The input goes off first to shut out
// a second entry, and the pulse is killed before the new tween because both drive the same scale.
void HiddenBallMachine::BallOpen() {
    _ballInput->SetEnabled(false);
    Tween::Kill(_ballInput->Object());
    Tween::Scale(_ballInput->Object(), 1, 0.3f);

    // The newest figure is the last entry, so it must be stored before the machine gets this far;
    // an empty list has no back().
    _catType = UserControl::UserData().HiddenData._catList.back();
    _hiddenCat->picture = FigurePicture(_catType);
    _hiddenCat->Object()->SetLocalScale(0);
    _hiddenCat->Object()->SetActive(true);

    Extension::Play("hidden_giftball_open");
    const TrackEntry opening =
        DCommon::SetAnimation(_globe->Ball(), 0, "open", false, {this, [this] { Run(FoldAway()); }});
    // The figure appears part way through the opening, while FoldAway hangs on its end. With an
    // opening of 2 seconds the figure comes at 1.5 seconds, half a second before FoldAway begins
    // its own wait.
    Tween::DelayedCall(this, BURST_SHARE * opening.Duration(), [this] { ShowFigure(); });
}

void HiddenBallMachine::ShowFigure() {
    _particle_balljump->SetActive(false);
    _particle_ballopen->SetActive(true);
    Extension::Play("hidden_toy_appaer");
    Extension::Play("narr_pompitto_get");
    const auto figure = _hiddenCat->Object();
    Tween::Scale(figure, 1, 0.5f).OnComplete(this, [figure] {
        Tween::Scale(figure, FIGURE_PULSE, 1).SetLoops(-1, LoopType::Yoyo);
    });
}

Task HiddenBallMachine::FoldAway() {
    co_await Seconds(ADMIRE_SECONDS);
    _particle_back->SetActive(false);
    Extension::Play("hidden_slot_disappear");
    co_await Tween::Scale(_panel, 0, 1).SetEase(Ease::InBack);

    Tween::Fade(_dim, 0, DIM_SECONDS);
    Tween::Fade(_dim2, 0, DIM_SECONDS);
    Extension::Play("hidden_toy_center");
    ContentSelectTouchManager::Instance()->SetCameraMove(SHOWCASE_IN_VIEW, {}, 1);
    co_await Seconds(1);

    _particle_ballopen->SetActive(false);
    // The endless pulse from ShowFigure has to go first, because the flight changes the figure's
    // scale too.
    Tween::Kill(_hiddenCat->Object());
    const auto showcase = ToyManager::Instance()->GetToyItem(TOY_TYPE::showcase).As<ToyItemHiddenShowcase>();
    Task flight = showcase->IsOpen() ? FlyToSlot(showcase) : FlyToGiftBox(showcase);
    co_await std::move(flight);

    OnEnd();
    if (UserControl::UserData().HiddenData.CheckAll()) Celebrate();
}

Task HiddenBallMachine::FlyToSlot(Ref<ToyItemHiddenShowcase> showcase) {
    const auto figure = _hiddenCat->Object();
    const auto slot = showcase->GetShowcaseSlotTransform(_catType);
    // The figure ends its flight at the world scale of the slot's first child, so that it lands at
    // the size shown there.
    const float scale = slot->Child(0)->WorldScale().x;
    Extension::Play("hidden_toy_cat_put");
    Tween::Scale(figure, scale, 1);
    co_await Tween::Jump(figure, slot->Position(), FLIGHT_HEIGHT, 1, 1);

    constexpr float SQUASH_SECONDS = 0.05f;  // each way
    PlayEffect("contents_select/26_mini_spread_burst", figure->Position() - Vec2(0, 0.3f));
    DCommon::Tween_Object_Scaling(figure, scale, 0, SQUASH_SECONDS);
    // Down and up at 0.05 seconds each make 0.1 seconds. The showcase is refreshed only when the
    // squash is over.
    co_await Seconds(2 * SQUASH_SECONDS);
    showcase->Refresh();
}

// While the showcase is not open there is no slot to aim at, so the figure shrinks to a tenth and
// drops in from half a unit above the showcase's position.
Task HiddenBallMachine::FlyToGiftBox(Ref<ToyItemHiddenShowcase> showcase) {
    const auto figure = _hiddenCat->Object();
    Tween::Scale(figure, 0.1f, 1);
    co_await Tween::Jump(figure, showcase->Object()->Position() + Vec2(0, 0.5f), FLIGHT_HEIGHT, 1, 1);
    showcase->BoxBounceLoop(true);
}

}  // namespace Tuvani::Velvetpaw
