/*
 * Carries the game from one scene to the next, and runs white fades within a scene. SceneLoad
 * raises the busy flag and starts ChangeScene, which takes the old root down and brings the new
 * one up behind a covered screen. In-scene fades hold the same flag from fade-in to fade-out, so a
 * scene load asked for in between is ignored. _isChangingScene tells the two uses apart, which
 * keeps a finished or cancelled fade from lowering the flag during a scene change.
 */
#include "foundation/scenes/d_scene_load_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/scenes/d_scene_base.h"
#include "foundation/scenes/d_screen_effect_manager.h"
#include "foundation/screen_effect/fade.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

constexpr float FADE_SECONDS = 1;
constexpr float LONGEST_COVERING = 1;
constexpr float LONGEST_UNCOVERING = 2;
constexpr float LOADING_BAR_SECONDS = 2;
constexpr int ADVERT_PAUSE_FRAMES = 10;

// Constant-initialized, so a provider in another .cpp file can set it during static
// initialization, whatever the order of the files. It stays null without a provider, and no
// loading screen is then shown.
Ref<ILoadingScreen> (*showLoadingScreen)(ScreenEffectType) = nullptr;

Ref<DScreenEffectExtention> Fades() { return DScreenEffectManager::Instance()->Extension; }

/// Lets a step wait for a callback that may never come.
class Completion {
public:
    Action Signal() const {
        // The callback shares ownership of the flag, so it may still fire after the waiting step
        // has given up and gone.
        return {WholeRun(), [done = _done] { *done = true; }};
    }

    Action SignalAfter(Action action) const {
        // The action runs first, so IsDone also means that the action has returned.
        return {WholeRun(), [action, signal = Signal()] {
                    action();
                    signal();
                }};
    }

    bool IsDone() const { return *_done; }

    Wait Done() const {
        return Until([done = _done] { return *done; });
    }

    /// Gives up one frame after the time has run out.
    Wait DoneWithin(float seconds) const {
        // The extra frame gives a fade exactly as long as the limit, such as the 1-second
        // covering, a chance to finish.
        return Until(
            [done = _done, passed = Stream::SecondsPassed(seconds + Time::FRAME_TIME)] { return *done || passed(); });
    }

private:
    std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

}  // namespace

REGISTER_COMPONENT(DSceneLoadManager);

LoadingScreenProvider::LoadingScreenProvider(Ref<ILoadingScreen> (*show)(ScreenEffectType)) {
    showLoadingScreen = show;
}

void DSceneLoadManager::SetSceneLoading(bool loading) {
    _isSceneLoading = loading;
    Scenes::SetInTransition(loading);
}

void DSceneLoadManager::SceneLoad(const std::string& scenename, bool showAds, ScreenEffectType screenEffectType,
                                  bool continueSound) {
    if (_isSceneLoading) return;
    // Checked before the flags are raised, so an unknown name does not leave the loader busy.
    if (!Scenes::Exists(scenename)) return Log::Error("There is no scene \"{}\" to load", scenename);
    _isChangingScene = true;
    SetSceneLoading(true);
    _loadingUI = nullptr;
    // Copied before PrevSceneName changes, because scenename may refer to that very string.
    CurrentSceneName = scenename;
    PrevSceneName = Scenes::ActiveName();
    Run(ChangeScene(screenEffectType, showAds, continueSound));
}

// Each stage is a step of its own, so that one that fails is logged and the change still comes to its end.
Task DSceneLoadManager::ChangeScene(ScreenEffectType effect, bool showAds, bool continueSound) {
    if (const auto root = DSceneControl::CurrentSceneBase()) root->HideBanner();
    co_await CoverScreen(effect);
    if (showAds) {
        SoundManager::Instance()->PauseAll();
        co_await Frames(ADVERT_PAUSE_FRAMES);
        if (continueSound) SoundManager::Instance()->ResumeAll();
    }
    co_await UnloadRoot(continueSound);

    const auto loading = Scenes::Load(CurrentSceneName);
    // The bar runs on the clock, not on loading progress, so a loading screen stays for at least
    // two seconds, and longer if the scene is not ready.
    co_await FillLoadingBar();
    co_await Until([loading] { return loading->isDone; });
    // This is the new scene's root, which registered itself in Awake; UnloadRoot has cleared the
    // old one.
    if (const auto root = DSceneControl::CurrentSceneBase()) {
        root->ShowBanner();
        co_await root->Load();
    }
    co_await EndOfFrame();

    co_await UncoverScreen(effect);
    _isChangingScene = false;
    SetSceneLoading(false);
}

Task DSceneLoadManager::CoverScreen(ScreenEffectType effect) {
    const Completion covered;
    if (effect == ScreenEffectType::Fade) {
        Fades()->FadeInWithWhite(covered.Signal(), FADE_SECONDS);
    } else if (effect != ScreenEffectType::FocusInout) {
        if (showLoadingScreen) _loadingUI = showLoadingScreen(effect);
        co_return;
    }
    // Nothing signals for FocusInout, so it waits out the whole limit.
    co_await covered.DoneWithin(LONGEST_COVERING);
}

Task DSceneLoadManager::UnloadRoot(bool continueSound) {
    const auto root = DSceneControl::CurrentSceneBase();
    if (!root) co_return;
    co_await root->UnLoad();
    DSceneControl::SceneReset();
    const auto sound = SoundManager::Instance();
    if (continueSound) {
        sound->StopAllEffect();
        sound->StopAllNarr();
        sound->StopAllUI();
    } else {
        sound->StopAll();
    }
    co_await EndOfFrame();
}

Task DSceneLoadManager::FillLoadingBar() {
    for (float elapsed = 0; _loadingUI && elapsed < LOADING_BAR_SECONDS;) {
        elapsed += Time::Delta();
        // The last step can overshoot: a frame of 0.2 seconds after 1.9 gives 2.1 / 2 = 1.05.
        _loadingUI->SetPercent(elapsed / LOADING_BAR_SECONDS);
        co_await NextFrame();
    }
}

Task DSceneLoadManager::UncoverScreen(ScreenEffectType effect) {
    if (_loadingUI) {
        std::exchange(_loadingUI, nullptr)->CloseLoadingScreen();
        co_return;
    }
    const Completion uncovered;
    if (effect == ScreenEffectType::Fade) Fades()->FadeOut(uncovered.Signal(), FADE_SECONDS);
    co_await uncovered.DoneWithin(LONGEST_UNCOVERING);
    if (effect == ScreenEffectType::Fade) Fades()->ClearFade();
}

void DSceneLoadManager::FadeIn(Action oncompleted, float duration) { Run(CFadeIn(oncompleted, duration)); }

void DSceneLoadManager::FadeOut(Action oncompleted, float duration) { Run(CFadeOut(oncompleted, duration)); }

// Whoever kills all tweens kills a fade too. Both fades then end all the same, since their caller must go on.
Task DSceneLoadManager::CFadeIn(Action oncompleted, float duration, Touch touch) {
    const Completion faded;
    SetSceneLoading(true);
    Fades()->FadeInWithWhite(faded.SignalAfter(oncompleted), duration);
    // Must follow FadeInWithWhite, which switches the blocker on.
    if (touch == Touch::Open) DScreenEffectManager::Instance()->SetTouchable(false);
    co_await faded.DoneWithin(duration);
    // CancelFade lowers the busy flag, but a scene load started afterwards raises it again, so
    // both flags are tested.
    const bool wasCancelled = !_isSceneLoading || _isChangingScene;
    if (faded.IsDone() || wasCancelled) co_return;
    const auto veil = DScreenEffectManager::Instance()->GetFade();
    // Clear kills any tween left on the veil, which could otherwise finish later and run the
    // callback twice. It also makes the veil transparent, so the alpha is set after it.
    veil->Clear();
    veil->SetAlpha(1);
    oncompleted();
}

Task DSceneLoadManager::CFadeOut(Action oncompleted, float duration) {
    const Completion faded;
    const Action finish = faded.SignalAfter({this, [this, oncompleted] {
                                                 oncompleted();
                                                 // A scene change may be under way by now, and the
                                                 // busy flag must then stay up.
                                                 SetSceneLoading(_isChangingScene);
                                             }});
    // The same action serves both endings, completion and kill, which is why the wait below needs
    // no time limit.
    Fades()->FadeOut(finish, duration, finish);
    co_await faded.Done();
}

void DSceneLoadManager::FadeInOut(Action onendFadein, Action onendFadeout) {
    FadeIn({this,
            [=, this] {
                onendFadein();
                FadeOut(onendFadeout, FADE_SECONDS);
            }},
           FADE_SECONDS);
}

void DSceneLoadManager::CancelFade() {
    // During a scene change the veil may be what hides the half-loaded scene.
    if (_isChangingScene) return;
    Fades()->ClearFade();
    SetSceneLoading(false);
}

}  // namespace Zelva
