/*
 * Declares a chair that turns with the wheel yet stays upright, and that holds a timer for a rider
 * nobody spins.
 */
#pragma once

#include "toys/toy_interaction.h"

namespace Tuvani::Velvetpaw {

class ToyItemWindmill;

/// One of the windmill's chairs. It hangs level, and its cat lands dizzy.
class ToyInteractionWindmill : public ToyInteraction {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<Velvetpaw::ToyItem> toyItem) override;
    void CatIn(Ref<CatModel> cat) override;
    void ToySoundPlay(Ref<CatModel> cat) override;
    void ToySoundStop(Ref<CatModel> cat) override;
    void CatAnimationPlay(Ref<CatModel> cat) override { LoopRideAnimation(cat); }
    // Also called when a seat is freed, so a timer does not outlive its ride.
    void Release() override { _compositeDisposable.Dispose(); }

private:
    // Undoes the wheel's turn every frame; set just once, the chair would tilt as the wheel went
    // on.
    void LateUpdate() override { Object()->SetRotation(0); }
    void OnSeated(Ref<CatModel> cat, int seat) override;
    void OnSeatFreed(int seat) override;
    void OnEmptied() override;
    void OnLanded(Ref<CatModel> cat) override;
    Task LeaveUnlessSpun();

    Ref<SceneObject> _cludchair;
    Subscription _compositeDisposable;  // LeaveUnlessSpun
    // Set by Init, which must run before a cat sits down.
    Ref<ToyItemWindmill> _windmill;
};

}  // namespace Tuvani::Velvetpaw
