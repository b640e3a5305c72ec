/*
 * Passes the seat's events on to the machine, so that ToyItemCombine keeps the one list of seated
 * cats; Init must come first, as it finds that machine.
 */
#include "toys/combine/toy_interaction_combine.h"

#include "toys/combine/toy_item_combine.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionCombine);

void ToyInteractionCombine::Init(Ref<Velvetpaw::ToyItem> toyItem) {
    ToyInteraction::Init(toyItem);
    _combine = toyItem.As<ToyItemCombine>();
}

void ToyInteractionCombine::OnSeated(Ref<CatModel> cat, int) {
    // Before CatIn, where the machine may switch touch off again; afterwards this would undo it.
    cat->SetInteraction(true);
    CatIn(cat);
    CharacterFlip(cat);
    CatAnimationPlay(cat);
}

void ToyInteractionCombine::CatIn(Ref<CatModel> cat) {
    PlayHere("contents_mix_sit");
    _combine->CatIn(cat);
}

void ToyInteractionCombine::CatOut(Ref<CatModel> cat) {
    _combine->CatOut(cat);
    PopPivot(cat);
}

void ToyInteractionCombine::OnStop(Ref<CatModel> cat) {
    _combine->RemoveCatmodel(cat);
    ToyInteraction::OnStop(cat);
}

}  // namespace Tuvani::Velvetpaw
