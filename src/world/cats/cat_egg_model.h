#pragma once

#include "foundation/input/user_input.h"

namespace Tuvani::Velvetpaw {

class CatModel;
class UIInputCatEggSlider;

/// A cat's first stage. The egg waits out its time, hops, and hatches at the third tap.
class CatEggModel : public Component, public IUserInputEventHandler {
public:
    static constexpr int TAPS_TO_HATCH = 3;

    void Init(Ref<Velvetpaw::CatModel> catModel);
    void Release();
    /// Looks at the clock: takes taps from now on, or shows a timer that calls this again.
    void Refresh();
    void OnInput();
    /// Hops if it can hatch, and else stands.
    void OnJump();

    void OnPress(Ref<UserInput> userInput) override;
    void OnDrag(Ref<UserInput> userInput) override {}
    void OnRelease(Ref<UserInput> userInput) override;

    Ref<Velvetpaw::CatModel> CatModel() const { return _catModel; }

private:
    void ShowCrack();
    void PlayHopSounds();
    void Hatch();

    Ref<Velvetpaw::CatModel> _catModel;
    Ref<UIInputCatEggSlider> _slider;  // it removes itself when its time is up
    bool _isOpen = false;              // its time has come
};

}  // namespace Tuvani::Velvetpaw
