#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {

class UIUserInput;

/// The jump game's HUD. Besides its two buttons, a touch anywhere to the cat's left or right makes it jump that way.
class JumpUI : public GameCourseUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Release() override;
    /// The buttons and the gauge go away.
    void Hide();

private:
    void ButtonShow();
    void ButtonInit();
    void ButtonRelease();
    void JumpTowardsTouch();

    Ref<UIUserInput> _panelBtn;
    Ref<UIUserInput> _leftBtn;
    Ref<UIUserInput> _rightBtn;
};

}  // namespace Tuvani::Velvetpaw
