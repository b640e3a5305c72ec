#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The seat in the bath, which a cat takes with a splash.
class ToyInteractionBathtub : public ToyInteraction {
public:
    void ToySoundPlay(Ref<CatModel> cat) override;
    void CatAnimationPlay(Ref<CatModel> cat) override;
};

}  // namespace Tuvani::Velvetpaw
