/*
 * Runs the shop from one list, _catList, whose index is a cat's place: the seller first, then the
 * counter, then the queue. OnPlay adds a cat, which either becomes the seller or is sent walking
 * by CatLine. On reaching the counter it orders, eats and leaves, and CatLine moves the rest up.
 * Walks, hops and animations finish later through callbacks, so each visitor keeps handles to its
 * own, and leaving or Release cuts them off. When the seller goes, everyone goes.
 */
#include "toys/icecream/toy_interaction_icecream.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/skeleton/skeleton_animation.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float CALL_RADIUS = 4;
constexpr float JUMP_SECONDS = 0.5f;
constexpr float STEP_IN_SECONDS = 0.15f;
constexpr float POMPITTO_SELLER_SCALE = 0.48f;

}  // namespace

REGISTER_COMPONENT(ToyInteractionIcecream);

void ToyInteractionIcecream::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("sellMaxCount", _sellMaxCount)("waitCustomerTime", _waitCustomerTime);
}

void ToyInteractionIcecream::Release() {
    // The world may be unloading, and a cat on its way here must not arrive at a stand that has forgotten it.
    for (Visitor& visitor : _catList) {
        // Both are ended before the list is cleared, because the list holds the handles to them.
        visitor.walk.Dispose();
        visitor.hop.Kill();
    }
    _sellerCat = nullptr;
    _sellCount = 0;
    _catList.clear();
    _waitTimer.Dispose();
}

// Gives end() for a cat that is not in the list, which callers must check before use.
auto ToyInteractionIcecream::Find(Ref<CatModel> cat) -> std::vector<Visitor>::iterator {
    return std::ranges::find(_catList, cat, &Visitor::cat);
}

// Coming

void ToyInteractionIcecream::OnPlay(Ref<CatModel> cat) {
    if (IsFull()) return cat->QuitToy();
    CatSetup(cat);
    InputCat(cat);
}

void ToyInteractionIcecream::CatSetup(Ref<CatModel> cat) {
    cat->IsActiveToy = true;
    cat->SetInteraction(false);
    Tween::Scale(cat->Object(), 1, JUMP_SECONDS);
    // Lets the agent walk right up to its place rather than halt short of it.
    cat->CatModelPlayController()->CatSpineController()->Agent()->stoppingDistance = 0;
}

void ToyInteractionIcecream::InputCat(Ref<CatModel> cat) {
    // Added before the seller is chosen, so the first cat sits at index 0, where ReadySeller
    // stores its hop.
    _catList.emplace_back().cat = cat;
    if (_sellerCat) return CatLine();
    ReadySeller(cat);
    WaitForCustomers();
}

void ToyInteractionIcecream::WaitForCustomers() {
    _waitTimer = Stream::EveryUpdate(this, [this, alone = 0.0f]() mutable {
        // The clock runs only while the seller is the sole entry; a second cat, even one still
        // walking, sets it back to 0. With the default of 10, the seller gives up after more than
        // 10 seconds alone, and LeaveCatAll ends this timer through Release.
        alone = std::ssize(_catList) > COUNTER ? 0 : alone + Time::Delta();
        if (alone > _waitCustomerTime) LeaveCatAll();
    });
}

void ToyInteractionIcecream::ReadySeller(Ref<CatModel> cat) {
    _sellerCat = cat;
    const auto controller = cat->CatModelPlayController();
    controller->SkeletonPosition(0);
    controller->SetSkeletonTweenScale(cat->IsPompitto() ? POMPITTO_SELLER_SCALE : CatModel::DEFAULT_CAT_SCALE);

    const auto body = cat->Object();
    // Kept in the list so that a seller who leaves in mid-air can have the jump cut off, along
    // with the seating below.
    _catList[SELLER].hop = Tween::Jump(body, _pivots[SELLER]->Position(), 1, 1, JUMP_SECONDS);
    _catList[SELLER].hop.OnComplete(this, [this, cat, body] {
        Extension::Play3D(CatSoundKey(cat) + "_sit", body->Position());
        body->SetParent(_pivots[SELLER]);
        body->SetLocalPosition({0, 0});
        Tween::LocalRotate(body, 0, 0.1f);
        SetFlip(cat, false);
        cat->Skeleton()->SetAnimation(0, "idle", true);
    });
    NearByCatcall();
}

void ToyInteractionIcecream::NearByCatcall() {
    const auto hits =
        Physics::OverlapCircleAll(Object()->Position(), CALL_RADIUS, LayerMask::Of({TouchManager::LAYER_TARGET_A}));
    // Each cat that is called also shortens the search, so a crowd is never called all at once.
    int wanted = GetEmptyCount();
    // With 4 wanted and 6 willing cats in reach, the first call leaves 3 and the second 2, and
    // then i = 2 ends the loop: two are called. Hits that are passed over use up a turn but do not
    // lower the count.
    for (int i = 0; i < wanted && i < std::ssize(hits); ++i) {
        const auto cat = hits[i]->GetComponent<CatModel>();
        if (!cat) {
            Log::Warning("model is null | i = {0}", i);
        } else if (cat->IsGrown() && cat->CatModelPlayController()->ConfirmCollisionToy()) {
            cat->CatModelPlayController()->GoToToy(ToyItem);
            --wanted;
        }
    }
}

// The line

void ToyInteractionIcecream::CatLine() {
    // One that is already on its way is left to it: a second walk would end in a second order.
    for (int place = COUNTER; place < std::ssize(_catList); ++place) {
        // A newcomer still has place 0, which differs from its index, so it sets off too. When the
        // cat at the counter leaves, the one with place 2 slides to index 1 and walks to the
        // counter.
        if (_catList[place].place != place) WalkTo(_catList[place], place);
    }
}

void ToyInteractionIcecream::WalkTo(Visitor& visitor, int place) {
    const auto cat = visitor.cat;
    const auto controller = cat->CatModelPlayController();
    const auto legs = controller->CatSpineController();

    // The agent puts a dropped cat on the floor at once; its picture follows.
    const auto picture = cat->Skeleton()->Object();
    const Vec2 shownAt = picture->Position();
    controller->SetAgentActive(true);
    legs->Agent()->Warp(cat->Object()->Position());
    legs->Agent()->avoidancePriority = 1;
    picture->SetPosition(shownAt);
    controller->SkeletonPosition(CatModel::STANDING_HEIGHT);
    controller->SetSkeletonTweenScale(GetCatScale(cat));
    cat->SetSortingOrder(ContentSelectManager::TransparencySortIndex);

    const auto stepIn = [this, cat, place] {
        // Looked up again on arrival, because the list may have grown, shrunk or been emptied
        // during the walk, and a reference kept from before could be stale.
        const auto visitor = Find(cat);
        if (visitor == _catList.end()) return;
        cat->CatModelPlayController()->SetAgentActive(false);
        visitor->hop = Tween::Move(cat->Object(), _pivots[place]->Position(), STEP_IN_SECONDS)
                           .OnComplete(this, [this, cat, place] { CatInLineOrderOrLook(cat, place); });
    };
    // Noted before the walk starts, so that the next CatLine sees this cat as already on its way.
    visitor.place = place;
    visitor.hop.Kill();
    // Ends the walk to the former place, so that its arrival cannot seat the cat there.
    visitor.walk.Dispose();
    visitor.walk = Run(legs->CoSetMove(_pivots[place]->Position(), {this, stepIn}));
}

void ToyInteractionIcecream::CatInLineOrderOrLook(Ref<CatModel> cat, int place) {
    cat->CatModelPlayController()->SetStatus(CAT_STATUS::none);
    cat->CatModelPlayController()->SetPompittoTailActive(false);
    cat->Object()->SetParent(_pivots[place]);
    SetFlip(cat, false);
    cat->Skeleton()->SetAnimation(0, RideAnimation() + "_look", true);
    // Those further back only look on; they come through here again, and order, once they have
    // moved up to the counter.
    if (place == COUNTER) OrderIcecream(cat);
}

void ToyInteractionIcecream::OrderIcecream(Ref<CatModel> customer) {
    // Counted when the order is placed, not when it is eaten. With a maximum of 5, the fifth order
    // makes IsSoldOut true, and OnEaten then sends everyone home instead of just that customer.
    ++_sellCount;
    for (const auto& key : {ToySoundKey(), CatSoundKey(customer)})
        Extension::Play3D(key, customer->Object()->Position());
    _sellerCat->Skeleton()->SetAnimation(0, RideAnimation(), false);
    _sellerCat->Skeleton()->AddAnimation(0, "idle", true);

    const Action onEaten{this, [this, customer] { OnEaten(customer); }};
    const auto eat = [this, customer, onEaten] {
        customer->Skeleton()->SetAnimation(0, RideAnimation() + "_eat", false).OnComplete(onEaten);
    };
    // The stand's "on" must finish before the customer eats, and the eating before OnEaten.
    // Replacing this animation is how SellIdle breaks the chain.
    _skeletonAnimations.front()->SetAnimation(0, "on", false).OnComplete({this, eat});
}

void ToyInteractionIcecream::OnEaten(Ref<CatModel> customer) { IsSoldOut() ? LeaveCatAll() : LeaveCat(customer); }

// Going

void ToyInteractionIcecream::OutCat(Ref<CatModel> cat) { cat == _sellerCat ? LeaveCatAll() : LeaveCat(cat); }

void ToyInteractionIcecream::LeaveCat(Ref<CatModel> cat) {
    const auto found = Find(cat);
    if (found == _catList.end()) return;
    // Copied out because erasing invalidates the iterator, while the handles and the place are
    // still needed below.
    const Visitor leaving = *found;
    _catList.erase(found);
    NearByCatcall();  // while the one that leaves is still busy, or it would turn straight back
    LeaveCatAnimation(leaving);
    if (leaving.place == COUNTER) SellIdle();  // which also drops an order that was not served yet
    // Runs after the erase, when the indices behind the gap have already dropped by one.
    CatLine();
}

void ToyInteractionIcecream::LeaveCatAll() {
    for (const Visitor& visitor : _catList) LeaveCatAnimation(visitor);
    IcecreammIdle();
    // Comes last: it clears _sellerCat, which LeaveCatAnimation compares against to tell the
    // seller from the customers.
    Release();
}

void ToyInteractionIcecream::LeaveCatAnimation(Visitor visitor) {
    // Walk and hop end before the cat is unseated, so that neither can pull it back to the stand.
    visitor.walk.Dispose();
    visitor.hop.Kill();
    Unseat(visitor.cat);
    // Only the seller jumps off; customers go straight on to what follows a landing.
    if (visitor.cat == _sellerCat) return JumpOff(visitor.cat);
    OnLanded(visitor.cat);
}

void ToyInteractionIcecream::SellIdle() {
    IcecreammIdle();
    _sellerCat->Skeleton()->SetAnimation(0, "idle", true);
}

void ToyInteractionIcecream::IcecreammIdle() { _skeletonAnimations.front()->SetAnimation(0, "idle", true); }

}  // namespace Tuvani::Velvetpaw
