/*
 * Adds water to the base class's ride: each override lets ToyInteraction do its part first, then
 * adds a falling sound or a splash where the cat is at that moment.
 */
#include "toys/water/toy_interaction_bathtub.h"

#include "foundation/effects/d_effect_manager.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionBathtub);

void ToyInteractionBathtub::ToySoundPlay(Ref<CatModel> cat) {
    ToyInteraction::ToySoundPlay(cat);
    PlayHere("contents_tool_bath_fall");
}

void ToyInteractionBathtub::CatAnimationPlay(Ref<CatModel> cat) {
    ToyInteraction::CatAnimationPlay(cat);
    PlayEffect("toy/02_mini_live_splash", cat->Object()->Position());
}

}  // namespace Tuvani::Velvetpaw
