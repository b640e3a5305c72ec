#pragma once

#include "toys/toy_interaction.h"

namespace engine {
class LineRenderer;
class SortingGroup;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The basket of the hot-air balloon, which carries a cat between the house and the garden. The garden lies below the
/// house: the balloon sinks away from the balcony and comes down on the lawn, and goes back up the same way.
class ToyInteractionAirBalloon : public ToyInteraction {
public:
    void Describe(Fields& fields) override;

    /// The cat gets in, and the balloon leaves with it for the other world.
    void OnPlay(Ref<CatModel> cat) override;
    /// Seats a cat that has come with the balloon.
    void CatIn(Ref<CatModel> cat) override;
    void ToySoundPlay(Ref<CatModel>) override {}
    void ToySoundStop(Ref<CatModel>) override {}
    void ToyAnimationPlay() override;
    void CatAnimationPlay(Ref<CatModel> cat) override { LoopRideAnimation(cat); }

    /// Flies to that local height.
    Tween BalloonMove(float value, Action onstart = {}, Action onend = {});
    /// Brings the hand-over record's cat down to the lawn.
    Task BalloonOutSideLand();
    /// Brings the hand-over record's cat up to the balcony.
    Task BalloonInSideLand();
    /// Stands it on the lawn.
    void BalloonDefalutPosition();

private:
    void Start() override { UpdateRope(); }

    Task Depart(Ref<CatModel> cat, int seat);
    Task Land(float height);
    void UpdateRope();

    Ref<SortingGroup> _sortingGroup;
    Ref<SkeletonAnimation> _frontsk;
    Ref<SkeletonAnimation> _backsk;
    Ref<LineRenderer> _lineRenderer;
    int _restingOrder = 0;  // at the house it hangs behind the balcony
};

}  // namespace Tuvani::Velvetpaw
