#pragma once

#include "foundation/library.h"
#include "foundation/singleton/singleton.h"

namespace Zelva {

class ILoadingScreen;

/// The one way from scene to scene after the title: it covers the screen, unloads one root, loads the next and
/// uncovers the screen again. Its white fades inside a scene share its busy flag.
class DSceneLoadManager : public PersistentSingleton<DSceneLoadManager> {
public:
    enum class ScreenEffectType { Fade, Heart, HeartHideLoading, Balloon, Object, FocusInout };
    BOOST_DESCRIBE_NESTED_ENUM(ScreenEffectType, Fade, Heart, HeartHideLoading, Balloon, Object, FocusInout)
    /// Whether an in-scene fade keeps touches from the scene until its fade-out has ended.
    enum class Touch { Blocked, Open };

    /// Ignored while IsSceneLoading. `continueSound` keeps the music playing.
    void SceneLoad(const std::string& scenename, bool showAds, ScreenEffectType screenEffectType,
                   bool continueSound = false);

    /// True during a scene change, and from a fade-in to the end of its fade-out.
    bool IsSceneLoading() const { return _isSceneLoading; }

    void FadeIn(Action oncompleted, float duration);
    void FadeOut(Action oncompleted, float duration);
    /// `Touch::Open` for a scene whose own buttons must still take a press under the white.
    Task CFadeIn(Action oncompleted, float duration, Touch touch = Touch::Blocked);
    Task CFadeOut(Action oncompleted, float duration);
    /// One second in and one out.
    void FadeInOut(Action onendFadein, Action onendFadeout);
    /// Gives up an in-scene fade at once: no veil, no blocker, and scene loads are taken again.
    void CancelFade();

    std::string PrevSceneName;
    std::string CurrentSceneName;

private:
    void SetSceneLoading(bool loading);
    Task ChangeScene(ScreenEffectType effect, bool showAds, bool continueSound);
    Task CoverScreen(ScreenEffectType effect);
    Task UnloadRoot(bool continueSound);
    Task FillLoadingBar();
    Task UncoverScreen(ScreenEffectType effect);

    bool _isSceneLoading = false;
    bool _isChangingScene = false;
    Ref<ILoadingScreen> _loadingUI;
};

using ScreenEffectType = DSceneLoadManager::ScreenEffectType;

/// What the loader needs of a loading screen. The game's components implement it.
class ILoadingScreen {
public:
    /// The bar, from 0 to 1 or a little more.
    virtual void SetPercent(float value) = 0;
    virtual void CloseLoadingScreen() = 0;

protected:
    ~ILoadingScreen() = default;
};

/// The game says how its loading screens are shown by defining one of these in a .cpp file. `show` is asked for
/// Heart, HeartHideLoading, Balloon and Object.
struct LoadingScreenProvider {
    explicit LoadingScreenProvider(Ref<ILoadingScreen> (*show)(ScreenEffectType effect));
};

}  // namespace Zelva
