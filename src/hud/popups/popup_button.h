#pragma once

#include "engine/tween/tween.h"
#include "hud/base/ui_user_input.h"

namespace Tuvani::Velvetpaw {

/// Makes a button live as all the popups' buttons do: it, or `icon`, swells while it is held, and a tap runs `onTap`.
/// Earlier listeners are dropped.
void ListenForTap(Ref<UIUserInput> button, Action onTap, Ref<SceneObject> icon = {});

/// Swells twice from its rest size, to draw the eye.
Tween PulseTwice(Ref<SceneObject> object);

}  // namespace Tuvani::Velvetpaw
