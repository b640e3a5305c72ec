#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The cups, which circle each other. The first skeleton is the saucer that they stand on, and stays at rest.
class ToyInteractionTeacup : public ToyInteraction {
public:
    void Describe(Fields& fields) override;
    void OnPlay(Ref<CatModel> cat) override;
    void OnStop(Ref<CatModel> cat) override;
    void ToyAnimationPlay() override;

private:
    void OnEmptied() override;
    void SotringOrderReset();

    Ref<SceneObject> _particleGo;
};

}  // namespace Tuvani::Velvetpaw
