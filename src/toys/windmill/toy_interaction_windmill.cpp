/*
 * Runs one chair of the windmill and keeps the shared wheel informed. A cat that sits down makes
 * the wheel draggable through the windmill's CatIn; when the chair empties, CatOut lets the
 * windmill check whether it was the last. A ride ends through the wheel's own count of slow
 * seconds, or through this chair's timer if nobody spins.
 */
#include "toys/windmill/toy_interaction_windmill.h"

#include "engine/skeleton/skeleton_animation.h"
#include "services/sound/extension.h"
#include "toys/windmill/toy_item_windmill.h"
#include "toys/windmill/toy_windmill_wheel.h"
#include "world/cats/cat_model.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float TAKEN_CHAIR_SCALE = 1.2f;
constexpr float CHAIR_SECONDS = 0.25f;
constexpr float UNSPUN_SECONDS = 10;
constexpr float TUNE_NEAR = 1.5f;
constexpr float TUNE_FAR = 3;

}  // namespace

REGISTER_COMPONENT(ToyInteractionWindmill);

void ToyInteractionWindmill::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("cludchair", _cludchair);
}

void ToyInteractionWindmill::Init(Ref<Velvetpaw::ToyItem> toyItem) {
    ToyInteraction::Init(toyItem);
    _windmill = toyItem.As<ToyItemWindmill>();
}

void ToyInteractionWindmill::OnSeated(Ref<CatModel> cat, int seat) {
    const auto wheel = _windmill->windmillWheel;
    // Comes before the timer because it clears the wheel's moved flag; otherwise a drag from an
    // earlier ride would count as this rider's.
    _windmill->CatIn();
    ToyInteraction::OnSeated(cat, seat);
    CatIn(cat);
    // At 20 degrees a second the chair sets no timer and leaves the ending to the wheel; at 15 it
    // also gives the cat ten seconds to be spun.
    if (wheel->VelocityAngle >= ToyWindmillWheel::RESTING_SPEED) return;
    wheel->stopTime = 0;  // so that an earlier rider's seconds do not cut this one's short
    _compositeDisposable = Run(LeaveUnlessSpun());
}

Task ToyInteractionWindmill::LeaveUnlessSpun() {
    co_await Seconds(UNSPUN_SECONDS);
    if (!_windmill->windmillWheel->moved) StopAll();
}

void ToyInteractionWindmill::CatIn(Ref<CatModel>) { Tween::Scale(_cludchair, TAKEN_CHAIR_SCALE, CHAIR_SECONDS); }

void ToyInteractionWindmill::ToySoundPlay(Ref<CatModel> cat) {
    Extension::Play3D(ToySoundKey(), Object()->Position(), TUNE_NEAR, TUNE_FAR);
    PlayHere(CatSoundKey(cat));
}

void ToyInteractionWindmill::ToySoundStop(Ref<CatModel> cat) {
    // The chairs share one tune, so it plays on while a cat sits in another chair.
    if (_windmill->IsEmptyAll()) ToyInteraction::ToySoundStop(cat);
}

void ToyInteractionWindmill::OnSeatFreed(int) {
    // Ends the wait of the cat that left, or it could throw off the next one.
    Release();
    Tween::Scale(_cludchair, 1, CHAIR_SECONDS);
}

void ToyInteractionWindmill::OnEmptied() { _windmill->CatOut(); }

void ToyInteractionWindmill::OnLanded(Ref<CatModel> cat) {
    Extension::Play3D(CatSoundKey(cat) + "_dizzy", cat->Object()->Position());
    cat->SetSortingOrder(ContentSelectManager::TransparencySortIndex);
    // QuitToy waits for the end of the dizzy animation, so that must not loop.
    cat->Skeleton()->SetAnimation(0, "dizzy", false).OnComplete({cat, [cat] { cat->QuitToy(); }});
}

}  // namespace Tuvani::Velvetpaw
