/*
 * Leads a cat into the fridge's close-up and out of it. OnPlay starts the close-up through
 * ContentSelectInside, whose callback hands the same cat to ToyItemKitchen::CatIn; once seated,
 * the cat loops its ride animation. The way out begins in ToyItemKitchen, which calls OnStop when
 * its door has closed.
 */
#include "toys/kitchen/toy_interaction_kitchen.h"

#include "engine/skeleton/skeleton_animation.h"
#include "toys/kitchen/toy_item_kitchen.h"
#include "world/cats/cat_model.h"
#include "world/house/content_select_inside.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float CLOSE_UP_MIX = 0.25f;

}  // namespace

REGISTER_COMPONENT(ToyInteractionKitchen);

void ToyInteractionKitchen::Init(Ref<Velvetpaw::ToyItem> toyItem) {
    ToyInteraction::Init(toyItem);
    _kitchen = toyItem.As<ToyItemKitchen>();
}

void ToyInteractionKitchen::OnPlay(Ref<CatModel> cat) {
    if (IsEmptyAny()) CatIn(cat);
    ToyInteraction::OnPlay(cat);
}

void ToyInteractionKitchen::CatIn(Ref<CatModel> cat) {
    ContentSelectInside::Current()->KitchenIn(cat, {this, [this, cat] { _kitchen->CatIn(cat); }});
}

void ToyInteractionKitchen::CatSetup(Ref<CatModel> cat) {
    ToyInteraction::CatSetup(cat);
    cat->SetInteraction(true);  // nothing can be picked up during the close-up anyway
}

void ToyInteractionKitchen::OnSeated(Ref<CatModel> cat, int) {
    CharacterFlip(cat);
    CatAnimationPlay(cat);
}

void ToyInteractionKitchen::CatAnimationPlay(Ref<CatModel> cat) {
    cat->Skeleton()->SetDefaultMix(CLOSE_UP_MIX);
    LoopRideAnimation(cat);
}

void ToyInteractionKitchen::OnStop(Ref<CatModel> cat) {
    // The mix is set on the cat's own skeleton, so the default has to be put back here, or the cat
    // would carry CLOSE_UP_MIX along after the close-up.
    cat->Skeleton()->SetDefaultMix(CatModel::DEFAULT_MIX);
    ToyInteraction::OnStop(cat);
}

}  // namespace Tuvani::Velvetpaw
