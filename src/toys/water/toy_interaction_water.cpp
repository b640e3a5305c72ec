/*
 * Wraps the ride in water: the effect starts before the base class seats the cat and stops when a
 * seat is freed.
 */
#include "toys/water/toy_interaction_water.h"

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/effects/d_effect_manager.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionWater);

void ToyInteractionWater::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("particleGo", _particleGo);
}

void ToyInteractionWater::OnPlay(Ref<CatModel> cat) {
    _particleGo->SetActive(true);
    ToyInteraction::OnPlay(cat);
}

void ToyInteractionWater::OnLanded(Ref<CatModel> cat) {
    PlayEffect("toy/09_mini_live_splash", cat->Object()->Position() + Vec2(0, 1));
    const auto walkOn = [this, cat] { ToyInteraction::OnLanded(cat); };
    // Played once, not looped, because its end is what calls the base OnLanded; until then the cat
    // stays where it is.
    cat->Skeleton()->SetAnimation(0, "toy_outside/dry", false).OnComplete({this, walkOn});
}

}  // namespace Tuvani::Velvetpaw
