#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

class ToyItemSeasaw;

/// The seesaw's two ends, named "Seat_right" and "Seat_left". One cat waits a little for another; two play once.
class ToyInteractionSeasaw : public ToyInteraction {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<Velvetpaw::ToyItem> toyItem) override;
    void OnStop(Ref<CatModel> cat) override;
    void CatOut(Ref<CatModel> cat) override;
    void ToySoundStop(Ref<CatModel> cat) override;

private:
    void OnSeated(Ref<CatModel> cat, int seat) override;
    void OnSeatFreed(int seat) override;
    void PlayTogether();
    void SitAlone(int seat);
    Task WaitForFriend();

    std::vector<Ref<SceneObject>> _quitPivots;  // one for each seat
    Ref<ToyItemSeasaw> _seasaw;
    Subscription _wait;
};

}  // namespace Tuvani::Velvetpaw
