/*
 * Seats two cats on a plank and chooses between a ride together and a wait for a friend. OnSeated
 * makes that choice whenever a cat has landed. A pair rides until the plank's animation completes,
 * while a lone cat is sent off after WAIT_SECONDS. If one of two leaves, CatOut starts the wait
 * anew for the other.
 */
#include "toys/seasaw/toy_interaction_seasaw.h"

#include "toys/seasaw/toy_item_seasaw.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SEATED_HEIGHT = 0.2f;
constexpr float WAIT_SECONDS = 5;

// Holds for seats 0 and 1 only: 1 - 0 gives 1, and 1 - 1 gives 0.
int OtherEnd(int seat) { return 1 - seat; }

/// "_left" of "Seat_left".
std::string SideSuffix(Ref<SceneObject> seat) { return seat->Name().substr(seat->Name().find('_')); }

}  // namespace

REGISTER_COMPONENT(ToyInteractionSeasaw);

void ToyInteractionSeasaw::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("quitPivots", _quitPivots);
}

void ToyInteractionSeasaw::Init(Ref<Velvetpaw::ToyItem> toyItem) {
    ToyInteraction::Init(toyItem);
    _seasaw = toyItem.As<ToyItemSeasaw>();
}

void ToyInteractionSeasaw::OnSeated(Ref<CatModel> cat, int seat) {
    cat->CatModelPlayController()->SkeletonPosition(SEATED_HEIGHT);
    SetFlip(cat, seat > 0);
    // A cat that is still in the air has its seat, but cannot play yet.
    const bool pair = static_cast<bool>(GetCatModel(OtherEnd(seat)));
    pair ? PlayTogether() : SitAlone(seat);
    _seasaw->ToySoundPlay(cat, pair);
}

void ToyInteractionSeasaw::PlayTogether() {
    _seasaw->PlayPlank("on").OnComplete({this, [this] { StopAll(); }});
    // The suffix selects the animation for each side, so a seat's name needs an underscore;
    // without one, substr throws.
    for (int seat = 0; seat < std::ssize(_pivots); ++seat)
        GetCatModel(seat)->Skeleton()->SetAnimation(0, RideAnimation() + SideSuffix(_pivots[seat]), false);
}

void ToyInteractionSeasaw::SitAlone(int seat) {
    _seasaw->PlayPlank(ToyItemSeasaw::GetDirection(OtherEnd(seat)));
    GetCatModel(seat)->Skeleton()->SetAnimation(0, RideAnimation() + "_idle", true);
    // An older wait would run out sooner and cut the new one short, so only one may run.
    _wait.Dispose();
    _wait = Run(WaitForFriend());
}

Task ToyInteractionSeasaw::WaitForFriend() {
    for (float left = WAIT_SECONDS; left > 0 && !IsFull(); left -= Time::Delta()) co_await Frames(1);
    // The loop also ends when a friend takes the other seat, and then nobody is sent off.
    if (!IsFull()) StopAll();
}

// Each end of the plank has its own place to get off.
void ToyInteractionSeasaw::OnSeatFreed(int seat) { _quitPivot = _quitPivots.at(seat); }

void ToyInteractionSeasaw::OnStop(Ref<CatModel> cat) {
    _wait.Dispose();
    ToyInteraction::OnStop(cat);
}

void ToyInteractionSeasaw::CatOut(Ref<CatModel> cat) {
    _wait.Dispose();
    ToyInteraction::CatOut(cat);
    if (IsEmptyAll()) return;
    ToySoundStop(cat);
    // The other cat may still be in the air, with a seat but no model yet. OnSeated deals with it
    // when it lands.
    if (const int seat = GetHavePivotIndex(); GetCatModel(seat)) SitAlone(seat);
}

void ToyInteractionSeasaw::ToySoundStop(Ref<CatModel> cat) { _seasaw->ToySoundStop(cat); }

}  // namespace Tuvani::Velvetpaw
