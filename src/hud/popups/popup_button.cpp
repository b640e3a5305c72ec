/*
 * Gives popup buttons a shared press behaviour and pulse, both built on scaling an object.
 */
#include "hud/popups/popup_button.h"

#include "foundation/common/tween_presets.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SWOLLEN = 1.2f;
constexpr float PRESS_SECONDS = 0.3f;

}  // namespace

void ListenForTap(Ref<UIUserInput> button, Action onTap, Ref<SceneObject> icon) {
    if (!icon) icon = button->Object();
    const auto scaleTo = [icon](float scale) {
        return Action(icon, [=] { DCommon::SetScale(icon, scale, PRESS_SECONDS); });
    };
    icon->SetLocalScale(1);
    // Named by its base class to drop the listeners without running an override, such as the egg
    // slider's, which also stops tweens and steps.
    button->UIUserInput::Release();
    button->onPress.Add(button, scaleTo(SWOLLEN));
    button->onRelease.Add(button, scaleTo(1));
    button->onCompleted.Add(button, scaleTo(1));
    button->onCompleted.Add(button, onTap);
}

Tween PulseTwice(Ref<SceneObject> object) {
    Tween::Kill(object);
    // Four legs of 0.25 s go up, down, up and down, so the pulse lasts 1 s and ends at scale 1.
    return Tween::Scale(object, SWOLLEN, 0.25f).From(1.0f).SetLoops(4, LoopType::Yoyo);
}

}  // namespace Tuvani::Velvetpaw
