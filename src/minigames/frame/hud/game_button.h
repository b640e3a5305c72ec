#pragma once

#include "engine/tween/tween.h"
#include "hud/base/ui_user_input.h"

/// The big buttons with which a game is played.
namespace Tuvani::Velvetpaw::GameButton {

Tween Grow(Ref<UIUserInput> button);
void Shrink(Ref<UIUserInput> button);
/// From now on it acts at the press, and springs back when the finger lifts.
void Enable(Ref<UIUserInput> button, Action onPress);
void Disable(Ref<UIUserInput> button);

}  // namespace Tuvani::Velvetpaw::GameButton
