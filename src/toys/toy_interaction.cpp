/*
 * Carries a cat through its ride: a seat is reserved, a tween brings the cat there, its completion
 * starts sounds and animations, and the end of the last animation sends the cat back to the floor.
 * The seat list records who holds a seat from the moment of setting off, while the scene hierarchy
 * tells who hangs below a pivot, and the two can differ during the way there. Init has to come
 * first, because it sizes the seat list and stores the toy that supplies type, animation and play
 * count. Leaving by jump and being taken off both free the seat through PopPivot, and the toy
 * comes to rest when no seat is held.
 */
#include "toys/toy_interaction.h"

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/skeletons.h"
#include "foundation/effects/d_effect_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/current_world.h"

namespace Tuvani::Velvetpaw {
namespace {

// The body's scaling, the way to the seat and the leap off share this time, so size and movement
// finish together.
constexpr float JUMP_SECONDS = 0.5f;
constexpr float HOVER_SECONDS = 0.3f;
constexpr int LEAVING_ORDER = 10;

struct SeatedScale {
    float cat;
    float pompitto;
};

// The first matching test wins, so the special cases must stay above the general rule. For the
// sunbed the group decides: 0 gives 0.4 for a cat, 1 gives 0.45, and any other index, also the -1
// of an unknown group, leaves the scale at 1.
SeatedScale SeatedScaleOn(TOY_TYPE toy, int group) {
    constexpr SeatedScale SMALL{0.4f, 0.48f};
    constexpr SeatedScale LARGE{0.45f, 0.53f};
    constexpr SeatedScale UNSCALED{1, 1};
    using enum TOY_TYPE;
    constexpr std::array LARGE_SEATS{mouse, fountain, ballpool, fishbowl, bathtub, icecream, tube, train, seasaw};

    if (toy == kitchen) return {0.75f, 0.8f};
    if (toy == water) return {0.4f, 0.42f};
    if (toy == sunbed) return group == 0 ? SMALL : group == 1 ? LARGE : UNSCALED;
    if (toy == balloon && !IsInHouse()) return {0.45f, 0.48f};
    // Relies on the order of the enumerators: a type declared before cushion or after bubble stays
    // unscaled, even if it is listed in LARGE_SEATS.
    if (toy < cushion || toy > bubble) return UNSCALED;
    return std::ranges::count(LARGE_SEATS, toy) > 0 ? LARGE : SMALL;
}

/// Beds are silent.
bool HasOwnSound(TOY_TYPE toy) { return toy != TOY_TYPE::cushion && toy != TOY_TYPE::house; }

int IndexIf(const auto& list, auto test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

REGISTER_COMPONENT(ToyInteraction);

void ToyInteraction::Describe(Fields& fields) {
    fields("quitPivot", _quitPivot)("pivots", _pivots)("skeletonAnimations", _skeletonAnimations);
    fields("dragScaleGO", _dragScaleGO)("dragScale", _dragScale)("boarding", _boarding)("flip", _flip);
    fields("quitSpread", _quitSpread)("quitJump", _quitJump);
}

void ToyInteraction::Init(Ref<Velvetpaw::ToyItem> toyItem) {
    ToyItem = toyItem;
    // One free seat for each pivot, so that an index means the same place in both lists. Before
    // this the list is empty, and then IsFull and IsEmptyAll are both true.
    _seats.assign(_pivots.size(), {});
}

// Seats

bool ToyInteraction::IsFull() const { return GetEmptyPivotIndex() < 0; }
bool ToyInteraction::IsEmptyAll() const { return GetHavePivotIndex() < 0; }
bool ToyInteraction::IsEmptyAny() const { return GetEmptyPivotIndex() >= 0; }

int ToyInteraction::GetEmptyCount() const {
    return static_cast<int>(std::ranges::count_if(_seats, [](const Seat& seat) { return !seat.cat; }));
}

int ToyInteraction::GetEmptyPivotIndex() const {
    return IndexIf(_seats, [](const Seat& seat) { return !seat.cat; });
}

int ToyInteraction::GetHavePivotIndex() const {
    return IndexIf(_seats, [](const Seat& seat) { return static_cast<bool>(seat.cat); });
}

int ToyInteraction::GetPivotIndex(Ref<SceneObject> pivot) const {
    return IndexIf(_pivots, [&](const auto& candidate) { return candidate == pivot; });
}

int ToyInteraction::SeatOf(Ref<CatModel> cat) const {
    // Free seats hold a null cat, so without the test of the argument a null cat would match the
    // first free seat.
    return IndexIf(_seats, [&](const Seat& seat) { return cat && seat.cat == cat; });
}

Ref<CatModel> ToyInteraction::GetCatModel(int index) const {
    return _pivots.at(index)->GetComponentInChildren<CatModel>(Include::Inactive);
}

int ToyInteraction::InputPivot(Ref<CatModel> cat) {
    const int seat = GetEmptyPivotIndex();
    if (seat >= 0) _seats[seat].cat = cat;
    return seat;
}

void ToyInteraction::PopPivot(Ref<CatModel> cat) {
    const int seat = SeatOf(cat);
    if (seat < 0) return;
    // The seat is emptied before the hook runs, so OnSeatFreed already sees it as free. A second
    // call for the same cat finds no seat and returns early, so the hook runs once for each stay.
    const Seat freed = std::exchange(_seats[seat], {});
    freed.way.Kill();
    Destroy(freed.sleepEffect);
    OnSeatFreed(seat);
}

// Getting on

void ToyInteraction::OnPlay(Ref<CatModel> cat) {
    const int seat = InputPivot(cat);
    if (seat < 0) return cat->QuitToy();
    CatSetup(cat);
    Board(cat, seat);
}

void ToyInteraction::CatSetup(Ref<CatModel> cat) {
    cat->IsActiveToy = true;
    cat->SetInteraction(false);
    Tween::Scale(cat->Object(), 1, JUMP_SECONDS);
    // When gliding, the body is moved step by step towards the seat, so the hop is given to the
    // skeleton below it and the two movements do not compete.
    if (_boarding == Boarding::Glide) {
        const auto skeleton = cat->Skeleton()->Object();
        Tween::Kill(skeleton);
        Tween::LocalJump(skeleton, {0, 0}, 0.5f, 1, JUMP_SECONDS);
    }
    cat->CatModelPlayController()->SetSkeletonTweenScale(GetCatScale(cat));
}

void ToyInteraction::Board(Ref<CatModel> cat, int seat) {
    // Parenting comes first on arrival, because the position, scale and rotation set after it are
    // relative to the seat. The tween is kept in the seat so that PopPivot can end the way early,
    // and then the cat is not seated.
    _seats.at(seat).way = MoveToSeat(cat, _pivots[seat]).OnComplete(this, [this, cat, seat] {
        cat->Object()->SetParent(_pivots[seat]);
        cat->Object()->SetLocalPosition({0, 0});
        cat->Object()->SetLocalScale(1);
        Tween::LocalRotate(cat->Object(), 0, 0.15f);
        OnSeated(cat, seat);
    });
}

// Jump aims at where the pivot is at the start. Hop becomes the pivot's child first, so its local
// target moves along with the seat.
Tween ToyInteraction::MoveToSeat(Ref<CatModel> cat, Ref<SceneObject> pivot) {
    const auto body = cat->Object();
    if (_boarding == Boarding::Jump) return Tween::Jump(body, pivot->Position(), 1, 1, JUMP_SECONDS);
    if (_boarding == Boarding::Hop) {
        body->SetParent(pivot);
        return Tween::LocalJump(body, {0, 0}, 1, 1, JUMP_SECONDS);
    }
    // The pivot's position is read anew at each step, and the cat covers the share t of the gap
    // that is left. With a gap of 2 at t = 0.5 it moves by 1, and at t = 1 it closes whatever
    // remains, even if the seat has moved.
    return Tween::Value(body, 0.0f, 1.0f, JUMP_SECONDS,
                        [body, pivot](float t) { body->Translate((pivot->Position() - body->Position()) * t); });
}

// The order matters: turning the cat ends its animation, so it precedes CatAnimationPlay, and
// ToyParticle follows because the sunbed's splash hooks itself to the animation that is then
// current.
void ToyInteraction::OnSeated(Ref<CatModel> cat, int seat) {
    ToySoundPlay(cat);
    CharacterFlip(cat);
    ToyAnimationPlay();
    CatAnimationPlay(cat);
    ToyParticle(cat);
    if (ToyType() == TOY_TYPE::house || (ToyType() == TOY_TYPE::cushion && seat == 0))
        cat->Skeleton()->maskInteraction = MaskInteraction::VisibleInsideMask;
    // Kept in the seat, so the effect is destroyed with whichever way of leaving frees the seat.
    if (RideAnimation() == "toy_inside/sleep")
        _seats[seat].sleepEffect = PlayEffect("character/09_mini_fly_up", cat->Object()->Position());
}

float ToyInteraction::GetCatScale(Ref<CatModel> cat) const {
    const SeatedScale scale = SeatedScaleOn(ToyType(), ToyItem->GetInteractionIndex(this));
    return cat->IsPompitto() ? scale.pompitto : scale.cat;
}

// Swing and fountain go by seat, 0 facing right and the others left, so the cat must already hold
// its seat when this is asked. The ball's cat follows the flip that the ball's first skeleton has
// at that moment.
bool ToyInteraction::FacesRight(Ref<CatModel> cat) const {
    switch (ToyType()) {
        case TOY_TYPE::ball: return _skeletonAnimations.at(0)->FlipX();
        case TOY_TYPE::mouse:
        case TOY_TYPE::kitchen:
        case TOY_TYPE::ballpool:
        case TOY_TYPE::bubble: return true;
        case TOY_TYPE::fountain:
        case TOY_TYPE::swing: return SeatOf(cat) == 0;
        default: return false;
    }
}

// A set _flip wins even when it holds false; the toy's usual facing applies when it holds no
// value.
void ToyInteraction::CharacterFlip(Ref<CatModel> cat) { SetFlip(cat, _flip ? *_flip : FacesRight(cat)); }

void ToyInteraction::SetFlip(Ref<CatModel> cat, bool flip) {
    cat->Skeleton()->initialFlipX = flip;
    cat->Skeleton()->Initialize();
    cat->CatModelPlayController()->SkinUpdate();
}

// The ride

void ToyInteraction::ToySoundPlay(Ref<CatModel> cat) {
    PlayHere(CatSoundKey(cat));
    if (HasOwnSound(ToyType())) PlayHere(ToySoundKey());
}

void ToyInteraction::ToySoundStop(Ref<CatModel> cat) {
    if (HasOwnSound(ToyType())) Extension::Stop(ToySoundKey());
    Extension::Stop(CatSoundKey(cat));
}

void ToyInteraction::ToyAnimationPlay() {
    if (ToyType() == TOY_TYPE::fountain) return;
    for (const auto& skeleton : _skeletonAnimations) DCommon::ChangeAnimation(skeleton, 0, "on", true);
}

// The first play replaces the current animation and the others queue behind it. With a count of 3
// there is one SetAnimation and two AddAnimation calls, and OnStop follows the third play. The
// count has to be at least 1, since the callback hangs on the last entry.
void ToyInteraction::CatAnimationPlay(Ref<CatModel> cat) {
    const auto skeleton = cat->Skeleton();
    TrackEntry last;
    for (int play = 0; play < RideCount(); ++play) {
        last = play == 0 ? skeleton->SetAnimation(0, RideAnimation(), false)
                         : skeleton->AddAnimation(0, RideAnimation(), false);
    }
    last.OnComplete({this, [this, cat] { OnStop(cat); }});
}

void ToyInteraction::ToyParticle(Ref<CatModel> cat) {
    if (ToyType() == TOY_TYPE::sunbed) SplashDrink(cat);
    if (ToyType() == TOY_TYPE::tube) PlayEffect("toy/10_mini_live_splash", Object()->Position());
}

void ToyInteraction::SplashDrink(Ref<CatModel> cat) {
    const auto skeleton = cat->Skeleton();
    const auto splash = [skeleton] {
        PlayEffect("toy/12_mini_spread_busrt", skeleton->FindSlot("drink").WorldPosition());
    };
    // The callbacks belong to one track entry. When the next queued play interrupts it, the method
    // hooks itself to the entry that has become current, so the splash goes on through repeated
    // plays.
    skeleton->Current().OnEvent("floor", {this, splash}).OnInterrupt({this, [this, cat] { SplashDrink(cat); }});
}

void ToyInteraction::CompulsionIdle() {
    for (const auto& skeleton : _skeletonAnimations) skeleton->SetAnimation(0, "idle", true);
}

// Getting off

void ToyInteraction::OnStop(Ref<CatModel> cat) {
    Unseat(cat);
    JumpOff(cat);
    // Asked after Unseat, so the leaving cat no longer counts although it is still in the air.
    if (IsEmptyAll()) OnEmptied();
}

void ToyInteraction::StopAll() {
    for (int seat = 0; seat < std::ssize(_pivots); ++seat) {
        // A cat on its way by Jump or Glide is not yet the pivot's child, so it is passed over and
        // keeps its seat. One that hops is found from the start.
        if (const auto cat = GetCatModel(seat)) OnStop(cat);
    }
}

void ToyInteraction::Unseat(Ref<CatModel> cat) {
    // Ends a way still under way before the cat changes parents; otherwise its completion would
    // hang the cat below the pivot again.
    PopPivot(cat);
    cat->IsActiveToy = false;
    cat->Object()->SetParent(CatManager::Instance()->CatPivot);
    cat->Skeleton()->maskInteraction = MaskInteraction::None;
    Tween::Scale(cat->Object(), 1, JUMP_SECONDS);
    Tween::LocalRotate(cat->Object(), 0, JUMP_SECONDS);
    cat->CatModelPlayController()->SkeletonPosition(CatModel::STANDING_HEIGHT);
    cat->CatModelPlayController()->SetSkeletonTweenScale(cat->DefaultScale());
}

void ToyInteraction::JumpOff(Ref<CatModel> cat) {
    cat->Skeleton()->SetAnimation(0, "float", true);
    cat->SetSortingOrder(LEAVING_ORDER);
    // With the quit point at x = 2 and a spread of 0.15, cats land between 1.85 and 2.15, so they
    // do not pile up on one spot.
    const Vec2 landing = _quitPivot->Position() + Vec2(Random::Range(-_quitSpread, _quitSpread), 0);
    Tween::Jump(cat->Object(), landing, _quitJump, 1, JUMP_SECONDS).OnComplete(this, [this, cat] { OnLanded(cat); });
}

void ToyInteraction::OnLanded(Ref<CatModel> cat) {
    cat->SetSortingOrder(ContentSelectManager::TransparencySortIndex);
    cat->QuitToy();
}

void ToyInteraction::CatOut(Ref<CatModel> cat) {
    // The seat is freed before the emptiness test, so the sounds stop and the toy rests when this
    // was the last cat. The cat can still be used for ToySoundStop, whose keys need its type and
    // not its seat.
    PopPivot(cat);
    if (IsEmptyAll()) {
        ToySoundStop(cat);
        OnEmptied();
    }
    // Also ends a leap or a turn in progress; the rotation is then set to 0 because the turn may
    // have stopped halfway.
    Tween::Kill(cat->Object());
    cat->Object()->SetRotation(0);
    cat->SetInteraction(true);
}

// A carried cat above the seats

void ToyInteraction::ToyDragScale() {
    if (_dragScaleGO) Tween::Scale(_dragScaleGO, _dragScale, HOVER_SECONDS).SetEase(Ease::InOutQuad);
}

void ToyInteraction::ToyDragScaleRelease() {
    if (!_dragScaleGO) return;
    // The toy's own object is included because a press on the toy swells that one too. Running
    // tweens are ended first, so that they do not pull against the return to 1.
    for (const auto& swollen : {_dragScaleGO, ToyItem->Object()}) {
        Tween::Kill(swollen);
        Tween::Scale(swollen, 1, HOVER_SECONDS).SetEase(Ease::InOutQuad);
    }
}

TOY_TYPE ToyInteraction::ToyType() const { return ToyItem->mapToy; }
// The table row is assigned after the seat groups' Init has run, so neither this nor RideCount may
// be used from an Init.
const std::string& ToyInteraction::RideAnimation() const { return ToyItem->toyDBData->animationname; }
int ToyInteraction::RideCount() const { return ToyItem->toyDBData->animationCount; }

void ToyInteraction::LoopRideAnimation(Ref<CatModel> cat) const {
    cat->Skeleton()->SetAnimation(0, RideAnimation(), true);
}

std::string ToyInteraction::ToySoundKey() const { return "contents_tool_" + GetStringToySoundkey(ToyType()); }

std::string ToyInteraction::CatSoundKey(Ref<CatModel> cat) const {
    return fmt::format("contents_{}_{}", GetStringCatSoundkey(cat->Type()), GetStringToySoundkey(ToyType()));
}

void ToyInteraction::PlayHere(const std::string& soundKey) const { Extension::Play3D(soundKey, Object()->Position()); }

}  // namespace Tuvani::Velvetpaw
