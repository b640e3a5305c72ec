/*
 * Every scale change here goes through ScaleTo, so growing, shrinking and springing back replace
 * one another instead of running together on the same button.
 */
#include "minigames/frame/hud/game_button.h"

namespace Tuvani::Velvetpaw::GameButton {
namespace {

constexpr float POP_SECONDS = 0.5f;

Tween ScaleTo(Ref<UIUserInput> button, float scale, float seconds) {
    Tween::Kill(button->scaleTarget);
    return Tween::Scale(button->scaleTarget, scale, seconds);
}

}  // namespace

// From(0) starts it at nothing, whatever scale the killed tween left behind, and OutBack carries
// it a little past 1 before it settles.
Tween Grow(Ref<UIUserInput> button) { return ScaleTo(button, 1, POP_SECONDS).From(0).SetEase(Ease::OutBack); }

void Shrink(Ref<UIUserInput> button) { ScaleTo(button, 0, POP_SECONDS).SetEase(Ease::InBack); }

void Enable(Ref<UIUserInput> button, Action onPress) {
    button->onPress.Add(button, [onPress] { onPress(); });
    button->onCompleted.Add(button, [button] { ScaleTo(button, 1, button->scaleDuration); });
    button->SetEnabled(true);
}

void Disable(Ref<UIUserInput> button) {
    button->Release();
    button->SetEnabled(false);
}

}  // namespace Tuvani::Velvetpaw::GameButton
