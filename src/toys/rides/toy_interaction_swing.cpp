/*
 * Runs a ride of counted cycles, with one sound from the swing and one from the cat.
 */
#include "toys/rides/toy_interaction_swing.h"

#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionSwing);

void ToyInteractionSwing::OnPlay(Ref<CatModel> cat) {
    try {
        ToyInteractionCycles::OnPlay(cat);
    } catch (const std::exception& error) {
        // The cat's catch is ended first; then the error goes on to the caller instead of being
        // swallowed.
        cat->CatModelPlayController()->OffCatch(true);
        Log::Error("a cat could not get on the swing: {}", error.what());
        throw;
    }
}

void ToyInteractionSwing::ToySoundPlay(Ref<CatModel> cat) {
    PlayHere(ToySoundKey());
    PlayHere(CatSoundKey(cat));
}

}  // namespace Tuvani::Velvetpaw
