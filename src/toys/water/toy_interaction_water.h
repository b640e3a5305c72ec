#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The place under the sprinkler. A cat shakes itself dry before it walks on.
class ToyInteractionWater : public ToyInteraction {
public:
    void Describe(Fields& fields) override;
    void OnPlay(Ref<CatModel> cat) override;

private:
    void OnSeatFreed(int seat) override { _particleGo->SetActive(false); }
    void OnLanded(Ref<CatModel> cat) override;

    Ref<SceneObject> _particleGo;
};

}  // namespace Tuvani::Velvetpaw
