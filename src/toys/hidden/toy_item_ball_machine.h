#pragma once

#include "toys/toy_item.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tuvani::Velvetpaw {

/// The capsule machine as it stands in the living room. A tap buys a figure for the showcase; once that is full, it
/// only plays for fun.
class ToyItemBallMachine : public ToyItem {
public:
    static constexpr int PRICE = 10;

    void Describe(Fields& fields) override;

    void Init() override;
    void OnRelease(Ref<UserInput> userInput) override;

    /// It takes taps only while its price is shown, or when there is nothing left to buy.
    void ShowCoinTag(float delay);
    void HideCoinTag(Action oncompleted = {});

private:
    void PayCoinBallMachine();
    void PlayForFun();
    void DrawFigure();
    void Refuse();
    void StillTag();
    void PulseTag();
    void SetTouchable(bool touchable);

    Ref<SkeletonAnimation> _ballmachine;
    Ref<SceneObject> _ballCoinTag;
    Ref<SceneObject> _coinImage;
    Ref<SceneObject> _particle;
    float _scale = 1;  // of the tag
};

}  // namespace Tuvani::Velvetpaw
