#include "minigames/jump/jump_ui.h"

#include "engine/render/camera.h"
#include "hud/base/ui_user_input.h"
#include "minigames/jump/jump_game_manager.h"
#include "minigames/jump/jump_player_controller.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float BUTTON_SECONDS = 0.5f;

Ref<JumpPlayerController> Cat() { return JumpGameManager::instance()->PlayerController(); }

Tween ScaleButton(Ref<UIUserInput> button, float scale, float seconds) {
    Tween::Kill(button->scaleTarget);
    return Tween::Scale(button->scaleTarget, scale, seconds);
}

Tween Grow(Ref<UIUserInput> button) { return ScaleButton(button, 1, BUTTON_SECONDS).From(0).SetEase(Ease::OutBack); }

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
    for (const auto& button : {_leftBtn, _rightBtn}) ScaleButton(button, 0, BUTTON_SECONDS).SetEase(Ease::InBack);
}

void JumpUI::ButtonShow() {
    ButtonRelease();
    Grow(_leftBtn);
    Grow(_rightBtn).OnComplete(this, [this] { ButtonInit(); });
}

void JumpUI::ButtonInit() {
    _panelBtn->onPress.Add(this, [this] { JumpTowardsTouch(); });
    _leftBtn->onPress.Add(this, [] { Cat()->JumpLeft(); });
    _rightBtn->onPress.Add(this, [] { Cat()->JumpRight(); });
    for (const auto& button : {_leftBtn, _rightBtn}) {
        button->onCompleted.Add(this, [button] { ScaleButton(button, 1, button->scaleDuration); });
        button->SetEnabled(true);
    }
}

void JumpUI::ButtonRelease() {
    for (const auto& button : {_panelBtn, _leftBtn, _rightBtn}) button->Release();
    for (const auto& button : {_leftBtn, _rightBtn}) button->SetEnabled(false);
}

void JumpUI::JumpTowardsTouch() {
    const Vec2 touch = Camera::Main()->ScreenToWorldPoint(_panelBtn->PressPosition);
    if (touch.x < Cat()->Object()->Position().x) {
        Cat()->JumpLeft();
    } else {
        Cat()->JumpRight();
    }
}

}  // namespace Tuvani::Velvetpaw
