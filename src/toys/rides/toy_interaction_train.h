#pragma once

#include "toys/rides/toy_interaction_cycles.h"

namespace Tuvani::Velvetpaw {

/// The train's wagons. It steams for as long as it has a passenger.
class ToyInteractionTrain : public ToyInteractionCycles {
public:
    void Describe(Fields& fields) override;
    void OnPlay(Ref<CatModel> cat) override;

private:
    void OnEmptied() override;

    Ref<SceneObject> _particleGO;
};

}  // namespace Tuvani::Velvetpaw
