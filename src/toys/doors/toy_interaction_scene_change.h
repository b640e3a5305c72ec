#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

/// The seat of a toy that is the way into another scene, where its cat will be the guest: the dress room, the studio.
class ToyInteractionSceneChange : public ToyInteraction {
public:
    void Describe(Fields& fields) override;

    void OnPlay(Ref<CatModel> cat) override;
    void ToySoundPlay(Ref<CatModel> cat) override {}
    void ToySoundStop(Ref<CatModel> cat) override {}
    void CatAnimationPlay(Ref<CatModel> cat) override { LoopRideAnimation(cat); }

private:
    void FocusOn(Ref<CatModel> cat);
    void EnterScene(CAT_TYPE guest);

    std::string sceneName;
};

}  // namespace Tuvani::Velvetpaw
