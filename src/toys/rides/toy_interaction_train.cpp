/*
 * Shows the particles before a cat's ride starts and hides them once the seats are empty, while
 * the inherited cycle counts decide how long each ride lasts.
 */
#include "toys/rides/toy_interaction_train.h"

#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyInteractionTrain);

void ToyInteractionTrain::Describe(Fields& fields) {
    ToyInteractionCycles::Describe(fields);
    fields("particleGO", _particleGO);
}

void ToyInteractionTrain::OnPlay(Ref<CatModel> cat) {
    _particleGO->SetActive(true);
    ToyInteractionCycles::OnPlay(cat);
}

void ToyInteractionTrain::OnEmptied() {
    _particleGO->SetActive(false);
    ToyInteractionCycles::OnEmptied();
}

}  // namespace Tuvani::Velvetpaw
