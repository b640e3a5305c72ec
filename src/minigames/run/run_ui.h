#pragma once

#include "minigames/frame/hud/game_ui.h"

namespace Tuvani::Velvetpaw {
class UIUserInput;
}

namespace Tuvani::Velvetpaw::RunGame {

/// The run game's HUD. A touch anywhere makes the cat jump; the button is there to say so.
class RunUI : public GameCourseUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Release() override;

    void ShowBtn();
    void HideJumpBtn();
    /// From now on the gauge follows the course.
    void OnGaugePlay();

private:
    void RemoveListeners();

    Ref<UIUserInput> _panelBtn;
    Ref<UIUserInput> _arrowBtn;  ///< its scale target is its picture
};

}  // namespace Tuvani::Velvetpaw::RunGame
