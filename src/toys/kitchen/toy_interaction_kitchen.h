#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

class ToyItemKitchen;

/// The chair beside the fridge. A cat that takes it begins the close-up, and stays until the child ends that.
class ToyInteractionKitchen : public ToyInteraction {
public:
    void Init(Ref<Velvetpaw::ToyItem> toyItem) override;
    void OnPlay(Ref<CatModel> cat) override;
    void OnStop(Ref<CatModel> cat) override;
    void CatIn(Ref<CatModel> cat) override;
    void CatSetup(Ref<CatModel> cat) override;
    void CatAnimationPlay(Ref<CatModel> cat) override;
    void ToySoundStop(Ref<CatModel>) override {}  // the chair is silent

private:
    void OnSeated(Ref<CatModel> cat, int seat) override;
    void OnEmptied() override {}  // the door moves as the fridge says

    Ref<ToyItemKitchen> _kitchen;
};

}  // namespace Tuvani::Velvetpaw
