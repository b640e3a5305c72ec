/*
 * Turns a tap on the cabinet into the close-up view and hides the ball machine's price tag.
 * OnPress decides whether the press counts, and OnRelease relies on that decision.
 */
#include "toys/hidden/toy_item_hidden_showcase.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "foundation/input/input_manager.h"
#include "toys/hidden/toy_item_ball_machine.h"
#include "world/house/content_select_inside.h"
#include "world/touch/touch_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(ToyItemHiddenShowcase);

void ToyItemHiddenShowcase::Describe(Fields& fields) {
    ToyItem::Describe(fields);
    fields("hiddenShowcase", _hiddenShowcase)("ballMachine", _ballMachine);
}

void ToyItemHiddenShowcase::Init() {
    ToyItem::Init();
    if (_isInitialized) _hiddenShowcase->Init();
}

void ToyItemHiddenShowcase::OnPress(Ref<UserInput> userInput) {
    const Vec2 finger = InputManager::Instance()->GetInputWorldPosition2d();
    // Something on the cat layer under the finger takes the press, so the base class never sees
    // it.
    _inputcancel = static_cast<bool>(Physics::OverlapPoint(finger, LayerMask::Of({TouchManager::LAYER_TARGET_A})));
    if (!_inputcancel) ToyItem::OnPress(userInput);
}

void ToyItemHiddenShowcase::OnRelease(Ref<UserInput>) {
    // Reads and clears the flag in one go, so a cancelled press does not affect the next.
    if (std::exchange(_inputcancel, false)) return;
    const bool isTap = IsTouchInside();
    SpringBack(isTap);
    if (!isTap) return;
    Scenes::FindComponent<ContentSelectInside>()->ShowHiddenShowcase();
    _ballMachine->HideCoinTag();
}

}  // namespace Tuvani::Velvetpaw
