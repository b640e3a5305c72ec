/*
 * Turns presses on two buttons and a touch panel into left or right jumps of the cat. Input
 * follows the buttons' animation: they grow in without handlers, get them when the right one has
 * finished growing, and lose them in ButtonRelease, which Release, Hide and ButtonShow all go
 * through.
 */
#include "minigames/jump/jump_ui.h"

#include "engine/render/camera.h"
#include "minigames/frame/hud/game_button.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_player_controller.h"

namespace Tuvani::Velvetpaw {
namespace {

Ref<JumpPlayerController> Cat() { return JumpGameManager::instance()->PlayerController(); }

}  // namespace

REGISTER_COMPONENT(JumpUI);

void JumpUI::Describe(Fields& fields) {
    GameCourseUI::Describe(fields);
    fields("panelBtn", _panelBtn)("leftBtn", _leftBtn)("rightBtn", _rightBtn);
}

void JumpUI::Init() {
    GameCourseUI::Init();
    ButtonShow();
}

void JumpUI::Release() {
    ButtonRelease();
    GameCourseUI::Release();
}

void JumpUI::Hide() {
    ButtonRelease();
    HideGauge();
    for (const auto& button : {_leftBtn, _rightBtn}) GameButton::Shrink(button);
}

void JumpUI::ButtonShow() {
    ButtonRelease();
    GameButton::Grow(_leftBtn);
    GameButton::Grow(_rightBtn).OnComplete(this, [this] { ButtonInit(); });
}

void JumpUI::ButtonInit() {
    _panelBtn->onPress.Add(this, [this] { JumpTowardsTouch(); });
    GameButton::Enable(_leftBtn, {this, [] { Cat()->JumpLeft(); }});
    GameButton::Enable(_rightBtn, {this, [] { Cat()->JumpRight(); }});
}

void JumpUI::ButtonRelease() {
    _panelBtn->Release();
    for (const auto& button : {_leftBtn, _rightBtn}) GameButton::Disable(button);
}

void JumpUI::JumpTowardsTouch() {
    // The press is in screen space and the cat in world space, so it is converted before the two
    // are compared.
    const Vec2 touch = Camera::Main()->ScreenToWorldPoint(_panelBtn->PressPosition);
    // A touch exactly at the cat's x counts as right.
    if (touch.x < Cat()->Object()->Position().x) {
        Cat()->JumpLeft();
    } else {
        Cat()->JumpRight();
    }
}

}  // namespace Tuvani::Velvetpaw
