/*
 * Turns on a seat's jet shortly after its cat has taken its pose, and turns it off when the seat
 * is freed.
 */
#include "toys/water/toy_interaction_fountain.h"

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/numbers.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float POSING_SECONDS = 0.15f;

}  // namespace

REGISTER_COMPONENT(ToyInteractionFountain);

void ToyInteractionFountain::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("toyParticle", _toyParticle);
}

void ToyInteractionFountain::ToyParticle(Ref<CatModel> cat) {
    if (!cat->IsPompitto()) Run(Spout(cat));
}

Task ToyInteractionFountain::Spout(Ref<CatModel> cat) {
    co_await Seconds(POSING_SECONDS);
    // Looked up only after the wait, as the cat may have left by then; its seat is then no valid
    // index, JetOf finds nothing and the water stays off.
    const auto jet = JetOf(SeatOf(cat));
    if (!jet) co_return;
    jet->SetPosition(cat->Skeleton()->FindSlot("cat_mouth").WorldPosition());
    jet->SetActive(true);
}

void ToyInteractionFountain::OnSeatFreed(int seat) {
    if (const auto jet = JetOf(seat)) jet->SetActive(false);
}

Ref<SceneObject> ToyInteractionFountain::JetOf(int seat) const {
    return DCommon::IsValidIndex(_toyParticle, seat) ? _toyParticle[seat] : Ref<SceneObject>();
}

}  // namespace Tuvani::Velvetpaw
