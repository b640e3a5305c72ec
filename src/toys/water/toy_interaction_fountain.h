#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The fountain's plinths, on which cats play at being statues that spout water.
class ToyInteractionFountain : public ToyInteraction {
public:
    void Describe(Fields& fields) override;
    void ToyParticle(Ref<CatModel> cat) override;

private:
    void OnSeatFreed(int seat) override;
    Task Spout(Ref<CatModel> cat);
    /// None for a seat beyond the list, or whose jet is gone: such a seat plays without water.
    Ref<SceneObject> JetOf(int seat) const;

    std::vector<Ref<SceneObject>> _toyParticle;  // a jet for each seat
};

}  // namespace Tuvani::Velvetpaw
