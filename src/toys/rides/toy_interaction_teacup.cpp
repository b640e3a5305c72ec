/*
 * Spins the cups and swaps their drawing order as they pass each other. ToyAnimationPlay starts
 * the loops and ties each cup's order to the "zorder" events in its animation. Once the seats are
 * empty, OnEmptied hides the particles and restores the orders for the next ride.
 */
#include "toys/rides/toy_interaction_teacup.h"

#include <ranges>

#include "engine/render/sorting_group.h"
#include "foundation/common/skeletons.h"
#include "world/cats/cat_model.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int FAR_ORDER = 0;
constexpr int NEAR_ORDER = 2;

}  // namespace

REGISTER_COMPONENT(ToyInteractionTeacup);

void ToyInteractionTeacup::Describe(Fields& fields) {
    ToyInteraction::Describe(fields);
    fields("particleGo", _particleGo);
}

void ToyInteractionTeacup::OnPlay(Ref<CatModel> cat) {
    _particleGo->SetActive(true);
    ToyInteraction::OnPlay(cat);
}

void ToyInteractionTeacup::OnStop(Ref<CatModel> cat) {
    _particleGo->SetActive(false);
    ToyInteraction::OnStop(cat);
}

void ToyInteractionTeacup::ToyAnimationPlay() {
    for (const auto& skeleton : _skeletonAnimations | std::views::drop(1)) {
        const TrackEntry started = DCommon::ChangeAnimation(skeleton, 0, "on", true);
        const auto cup = skeleton->GetComponent<SortingGroup>();
        if (!cup) continue;
        // The event flips the order, 0 to 2 or 2 to 0, so the result depends on the order that the
        // cup started with.
        started.OnEvent("zorder",
                        {cup, [cup] { cup->sortingOrder = cup->sortingOrder == FAR_ORDER ? NEAR_ORDER : FAR_ORDER; }});
    }
}

void ToyInteractionTeacup::OnEmptied() {
    _particleGo->SetActive(false);
    ToyInteraction::OnEmptied();
    SotringOrderReset();
}

// Gives the flips a known start: "left" gets 2 and the other cups 0. A skeleton without a
// SortingGroup is passed over.
void ToyInteractionTeacup::SotringOrderReset() {
    for (const auto& skeleton : _skeletonAnimations) {
        if (const auto cup = skeleton->GetComponent<SortingGroup>())
            cup->sortingOrder = skeleton->Object()->Name() == "left" ? NEAR_ORDER : FAR_ORDER;
    }
}

}  // namespace Tuvani::Velvetpaw
