#include "toys/water/toy_interaction_fountain.h"

#include "engine/skeleton/skeleton_animation.h"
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
    const int seat = SeatOf(cat);
    if (seat < 0) co_return;
    const auto jet = _toyParticle.at(seat);
    jet->SetPosition(cat->Skeleton()->FindSlot("cat_mouth").WorldPosition());
    jet->SetActive(true);
}

}  // namespace Tuvani::Velvetpaw
