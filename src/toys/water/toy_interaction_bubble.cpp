/*
 * Ends the ride in a fixed order: the cat leaves its seat, is sent walking, gets its size back,
 * and then the seat comes to rest.
 */
#include "toys/water/toy_interaction_bubble.h"

#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionBubble);

void ToyInteractionBubble::OnStop(Ref<CatModel> cat) {
    Unseat(cat);
    OnLanded(cat);
    cat->CatModelPlayController()->SetSkeletonTweenScale(cat->DefaultScale());  // walking on has ended Unseat's tween
    CompulsionIdle();
}

}  // namespace Tuvani::Velvetpaw
