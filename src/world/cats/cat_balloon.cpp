/*
 * Shows a balloon and, once it has appeared, connects its touches to the swelling and to the
 * caller's action.
 */
#include "world/cats/cat_balloon.h"

#include "foundation/common/tween_presets.h"
#include "hud/cat_balloon_ui.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float PRESSED_SCALE = 1.2f;
constexpr float SWELL_SECONDS = 0.3f;

void SetPressed(Ref<CatBalloonUI> balloon, bool pressed) {
    DCommon::SetScale(balloon->Object(), pressed ? PRESSED_SCALE : 1, SWELL_SECONDS);
    // Set together with the size, so the balloon stays while a finger holds it and may leave again
    // after the release.
    balloon->AutoStop = pressed;
}

}  // namespace

void OfferBalloon(Ref<CatBalloonUI> balloon, Action onTapped) {
    const auto listen = [balloon, onTapped] {
        balloon->DongDong();
        balloon->onPress.Add(balloon, [balloon] { SetPressed(balloon, true); });
        balloon->onRelease.Add(balloon, [balloon] { SetPressed(balloon, false); });
        balloon->onCompleted.Add(balloon, [onTapped] { onTapped(); });
    };
    // The listeners are added only when Show is done, so a tap during the entrance does nothing.
    balloon->Show("", {balloon, listen});
}

}  // namespace Tuvani::Velvetpaw
