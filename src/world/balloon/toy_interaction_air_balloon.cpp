/*
 * Flies a cat between the two worlds in two halves, one in each scene. Leaving, OnPlay seats the
 * cat, writes it into the hand-over record through PrepareTravel, and Depart boards it, starts the
 * flight and asks for the other scene. Arriving, Land reads the cat from that record, seats it at
 * once, flies to the resting height and lets it out. The basket's touch is off throughout both
 * halves.
 */
#include "world/balloon/toy_interaction_air_balloon.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sorting_group.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "services/sound/extension.h"
#include "world/balloon/toy_item_air_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/current_world.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

// Local heights.
constexpr float ON_THE_LAWN = 2.5f;
// The garden flight climbs from 2.5 towards 7, the house flight sinks from 0 towards -7, and an
// arrival at the house rises from -5 to 0.
constexpr float ABOVE_THE_GARDEN = 7;
constexpr float AT_THE_BALCONY = 0;
constexpr float RISES_FROM = -5;
constexpr float SINKS_TO = -7;

constexpr Vec2 IN_THE_BASKET{0, -0.5f};
constexpr int BOARDING_ORDER = 2;
constexpr float FLIGHT_SECONDS = 5;
constexpr float JUMP_SECONDS = 0.5f;

/// How long the child sees it fly. The words about the opened door get a little more time.
float SecondsBeforeLeaving() {
    // The narration counts only in the house; in the garden the wait is half a second whatever is
    // playing.
    return IsInHouse() && (Extension::IsPlaying("narr_kitten_20") || Extension::IsPlaying("narr_kitten_21")) ? 1.5f
                                                                                                             : 0.5f;
}

}  // namespace

REGISTER_COMPONENT(ToyInteractionAirBalloon);

void ToyInteractionAirBalloon::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("sortingGroup", _sortingGroup)("frontsk", _frontsk)("backsk", _backsk)("lineRenderer", _lineRenderer);
    fields("restingOrder", _restingOrder);
}

void ToyInteractionAirBalloon::OnPlay(Ref<CatModel> cat) {
    const int seat = InputPivot(cat);
    // A negative seat means that none is free, and the cat is sent off before anything is locked
    // or recorded.
    if (seat < 0) return cat->QuitToy();
    ToyItem->SetUserInputInteraction(false);
    ContentSelectTouchManager::Instance()->SetCameraMove(Object()->Position(), {}, 1);
    // Done before boarding, so that the rest of the world is already locked during the seconds
    // that Depart takes.
    ToyItem.As<ToyItemAirBalloon>()->PrepareTravel(cat->Type());
    Run(Depart(cat, seat));
}

Task ToyInteractionAirBalloon::Depart(Ref<CatModel> cat, int seat) {
    // Raised for the jump only; once the cat is in the basket, the resting order returns.
    _sortingGroup->sortingOrder = BOARDING_ORDER;
    cat->Object()->SetParent(_pivots[seat]);
    CatSetup(cat);
    CharacterFlip(cat);
    Extension::Play(fmt::format("contents_{}_ride_balloon", GetStringCatSoundkey(cat->Type())));
    DCommon::ChangeAnimation(cat->Skeleton(), 0, "float", true);
    co_await Tween::LocalJump(cat->Object(), IN_THE_BASKET, 2, 1, JUMP_SECONDS);

    PlayEffect("toy/06_mini_spread_busrt", cat->Skeleton()->Object()->Position());
    _sortingGroup->sortingOrder = _restingOrder;
    CatAnimationPlay(cat);
    ToyAnimationPlay();
    co_await Seconds(1);

    Extension::Play("contents_baloon_move");
    // Not awaited: the scene change is requested while the balloon still flies. After a jump of
    // 0.5 seconds and a pause of 1, a wait of 0.5 puts it 2 seconds after boarding began, or 3
    // with the narration.
    BalloonMove(IsInHouse() ? SINKS_TO : ABOVE_THE_GARDEN);
    co_await Seconds(SecondsBeforeLeaving());
    ToyItemAirBalloon::Travel();
}

void ToyInteractionAirBalloon::CatIn(Ref<CatModel> cat) {
    cat->CatModelPlayController()->ReadyToy(this);
    // Needs a free seat, as the index is used directly.
    cat->Object()->SetParent(_pivots.at(InputPivot(cat)));
    cat->Object()->SetLocalPosition(IN_THE_BASKET);
    CatSetup(cat);
    CharacterFlip(cat);
    CatAnimationPlay(cat);
}

void ToyInteractionAirBalloon::ToyAnimationPlay() {
    for (const auto& skeleton : {_frontsk, _backsk}) {
        // Front and back get the same animations together, so that the two stay in step: "in"
        // once, then "idle" in a loop.
        skeleton->SetAnimation(0, "in", false);
        skeleton->AddAnimation(0, "idle", true);
    }
}

Tween ToyInteractionAirBalloon::BalloonMove(float value, Action onstart, Action onend) {
    Extension::Play("contents_baloon_arrive");
    onstart();
    // The rope is redrawn at each step of the tween, or its end would stay behind. The tween is
    // returned so that Land can await it; Depart lets it run on.
    return Tween::LocalMoveY(Object(), value, FLIGHT_SECONDS)
        .OnUpdate(this, [this] { UpdateRope(); })
        .OnComplete(onend);
}

// Starts from the height the balloon already has, whereas the landing at the house sets its own.
Task ToyInteractionAirBalloon::BalloonOutSideLand() { return Land(ON_THE_LAWN); }

Task ToyInteractionAirBalloon::BalloonInSideLand() {
    // Must precede the camera move, which aims at the balloon's current position.
    Object()->SetLocalPosition({0, RISES_FROM});
    // The view opens on the porch, from where only half of the balloon would show.
    ContentSelectTouchManager::Instance()->SetCameraMove(Object()->Position(), {}, 2);
    return Land(AT_THE_BALCONY);
}

Task ToyInteractionAirBalloon::Land(float height) {
    ToyItem->SetUserInputInteraction(false);
    const auto cat = CatManager::Instance()->GetCatModel(ContentSelectManager::Instance()->SceneChangeData.CatType);
    CatIn(cat);
    co_await BalloonMove(height);

    if (SeatOf(cat) >= 0) {  // unless it was called away from the cat list
        Extension::Play("contents_cat_get_off");
        OnStop(cat);
    }
    // Runs even if the cat has left on the way, so the balloon can be tapped again.
    ToyItem->SetUserInputInteraction(true);
}

void ToyInteractionAirBalloon::BalloonDefalutPosition() {
    Object()->SetLocalPosition({0, ON_THE_LAWN});
    UpdateRope();
}

// Only this end follows the balloon; the line needs at least two points.
void ToyInteractionAirBalloon::UpdateRope() { _lineRenderer->points.at(1) = Object()->Position(); }

}  // namespace Tuvani::Velvetpaw
