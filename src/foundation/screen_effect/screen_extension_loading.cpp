/*
 * Shows and hides the loading screens on behalf of ScreenExtension. The three flip-book screens
 * share ShowFrames and HideFrames, which use the object's active state as the record of what is
 * shown; the public methods only pick the screen and start its animation. The skeleton screen
 * keeps its own flag instead, since it counts as busy until its closing clip has ended.
 */
#include "engine/tween/tween.h"
#include "foundation/screen_effect/loading_screens.h"
#include "foundation/screen_effect/screen_effect_manager.h"

namespace Zelva {
namespace {

Ref<ScreenEffectManager> Manager() { return ScreenEffectManager::Instance(); }

}  // namespace

// Returns true only if the screen was hidden and is now ready to be started. On false nothing has
// changed: the running animation goes on, and the action waiting for a scene load is kept.
bool ScreenExtension::ShowFrames(Ref<LoadingFrames> screen, std::string_view name, Action onSceneLoaded) {
    if (screen->Object()->IsActive()) {
        Log::Warning("이미 {}가 활성화 되어 있습니다.", name);
        return false;
    }
    _onSceneLoaded = onSceneLoaded;
    Manager()->SetTouchable(true);
    // Reset comes before activation, so the screen appears with its first picture and not with the
    // one it was hidden on.
    screen->Reset();
    screen->Object()->SetActive(true);
    return true;
}

void ScreenExtension::HideFrames(Ref<LoadingFrames> screen, std::string_view name, float delay) {
    // The state is checked at the time of the call, not after the delay, so hiding has to be asked
    // for once the screen is shown.
    if (!screen->Object()->IsActive()) return Log::Warning("이미 {}가 비활성화 되어 있습니다.", name);
    Sequence::Create(this).InsertCallback(delay, screen, [screen] {
        Manager()->SetTouchable(false);
        screen->StopAnimation();
        screen->Object()->SetActive(false);
    });
}

Ref<Slider> ScreenExtension::ShowLoadingProgress(bool autoSliding, float frameRate, float sliderMoveAmount,
                                                 Action onSceneLoaded) {
    const auto screen = Manager()->GetLoadingProgress();
    // The caller gets an empty reference when the bar is already on show, and must check for it
    // before moving the slider.
    if (!ShowFrames(screen, "LoadingProgress", onSceneLoaded)) return {};
    return screen->StartAnimation(frameRate, sliderMoveAmount, autoSliding);
}

void ScreenExtension::HideLoadingProgress(float delay) {
    HideFrames(Manager()->GetLoadingProgress(), "LoadingProgress", delay);
}

void ScreenExtension::ShowLoadingSprite(float frameRate, bool activeBackground, Action onSceneLoaded) {
    const auto screen = Manager()->GetLoadingSprite();
    if (ShowFrames(screen, "LoadingSprite", onSceneLoaded)) screen->StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSprite(float delay) {
    HideFrames(Manager()->GetLoadingSprite(), "LoadingSprite", delay);
}

void ScreenExtension::ShowLoadingSpriteNoBG(float frameRate, bool activeBackground, Action onSceneLoaded) {
    const auto screen = Manager()->GetLoadingSpriteNoBG();
    // The flag has no effect on the color here, because this screen overrides SetBackground to do
    // nothing.
    if (ShowFrames(screen, "LoadingSprite", onSceneLoaded)) screen->StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSpriteNoBG(float delay) {
    HideFrames(Manager()->GetLoadingSpriteNoBG(), "LoadingSprite", delay);
}

void ScreenExtension::ShowLoadingSpine(Action onAnimationEnd, Action onSceneLoaded) {
    // Tests and sets the flag in one step. It stays true through the opening clip and the wait,
    // until the closing clip ends, so a second call in between only warns and its actions are
    // dropped.
    if (std::exchange(_isSpinePlaying, true)) return Log::Warning("이미 LoadingSpine은 애니메이션 출력중입니다.");
    _onSceneLoaded = onSceneLoaded;
    Manager()->SetTouchable(false);
    const auto screen = Manager()->GetLoadingSpine();
    screen->Object()->SetActive(true);
    screen->PlayAnimation("open", onAnimationEnd);
}

void ScreenExtension::HideLoadingSpine(float delay, Action onAnimationEnd) {
    const Action onClosed(this, [this, onAnimationEnd] {
        // Cleared before the callback, so the callback may show the screen again at once.
        _isSpinePlaying = false;
        onAnimationEnd();
    });
    Sequence::Create(this).InsertCallback(
        delay, this, [onClosed] { Manager()->GetLoadingSpine()->PlayAnimation("close", onClosed); });
}

}  // namespace Zelva
