#pragma once

#include "engine/render/texture.h"
#include "engine/tween/curve.h"
#include "foundation/library.h"
#include "foundation/singleton/singleton.h"

namespace engine {
class Canvas;
class Image;
class Slider;
}  // namespace engine

namespace Zelva {

class Fade;
class Focus;
class LoadingFrames;
class LoadingProgress;
class LoadingSpine;
class LoadingSprite;
class LoadingSpriteNoBG;

/// The effect that the demonstration scenes use between them.
struct ScreenData {
    enum class ScreenEffectType { None = -1, Fade, LoadingSpine, LoadingProgress, LoadingAnimation, Length };

    static ScreenEffectType& curScreenEffectType() { return PerRun<ScreenData>()._current; }

private:
    ScreenEffectType _current = ScreenEffectType::Fade;
};

/// What callers ask of the screen effects. Each fade blocks input while it runs, and keeps `onSceneLoaded` for the
/// next scene load.
class ScreenExtension : public Component {
public:
    void FadeInWithBlack(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeInWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOut(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithBlack(Action endCallback = {}, Action onSceneLoaded = {});

    /// Closes the iris on a screen point. Input stays blocked.
    void FocusIn(Vec2 focusPosition, float duration, Curve easeType, TexturePtr maskTextrue2D = {},
                 Action endCallback = {});
    /// Opens it again, with the ease that closed it. Input stays blocked.
    void FocusOut(Vec2 focusPosition, float duration, TexturePtr texture2D = {}, Action endCallback = {});

    // A loading screen that is shown already is left alone, with a warning. Delays are in seconds.

    /// Gives the bar, for a caller that moves it itself.
    Ref<Slider> ShowLoadingProgress(bool autoSliding, float frameRate, float sliderMoveAmount,
                                    Action onSceneLoaded = {});
    void HideLoadingProgress(float delay);
    void ShowLoadingSprite(float frameRate, bool activeBackground, Action onSceneLoaded = {});
    void HideLoadingSprite(float delay);
    void ShowLoadingSpriteNoBG(float frameRate, bool activeBackground, Action onSceneLoaded = {});
    void HideLoadingSpriteNoBG(float delay);
    void ShowLoadingSpine(Action onAnimationEnd = {}, Action onSceneLoaded = {});
    void HideLoadingSpine(float delay, Action onAnimationEnd = {});

private:
    void Awake() override;
    bool ShowFrames(Ref<LoadingFrames> screen, std::string_view name, Action onSceneLoaded);
    void HideFrames(Ref<LoadingFrames> screen, std::string_view name, float delay);
    void FadeTo(float alpha, float seconds, std::optional<Color> color, Action endCallback, Action onSceneLoaded);
    Ref<Focus> PrepareFocus(Vec2 position, float size, TexturePtr texture);

    Action _onSceneLoaded;
    bool _isSpinePlaying = false;
};

/// The module's own layer of full-screen effects, on a canvas that follows the main camera. Each effect is made on
/// first use.
class ScreenEffectManager : public PersistentSingleton<ScreenEffectManager> {
public:
    static constexpr const char* CANVAS_PREFAB_PATH = "Prefabs/canvas";
    static constexpr const char* FADE_PREFAB_PATH = "Prefabs/Fade";
    static constexpr const char* FOCUS_PREFAB_PATH = "Prefabs/Focus";
    static constexpr const char* LOADINGPROGRESS_PREFAB_PATH = "Prefabs/LoadingProgress";
    static constexpr const char* LOADINGSPRITE_PREFAB_PATH = "Prefabs/LoadingSprite";
    static constexpr const char* LOADINGSPRITE_NO_BG_PREFAB_PATH = "Prefabs/LoadingSpriteNoBG";
    static constexpr const char* LOADINGSPINE_PREFAB_PATH = "Prefabs/LoadingSpine";

    Ref<Fade> GetFade();
    Ref<Focus> GetFocus();
    Ref<LoadingProgress> GetLoadingProgress();
    Ref<LoadingSprite> GetLoadingSprite();
    Ref<LoadingSpriteNoBG> GetLoadingSpriteNoBG();
    Ref<LoadingSpine> GetLoadingSpine();
    void SetCanvasCamera();
    /// True switches the blocker on.
    void SetTouchable(bool enable);

    Ref<ScreenExtension> Extension;

private:
    void Awake() override;
    void Update() override { SetCanvasCamera(); }

    template <class T>
    Ref<T> Effect(Ref<T>& instance, std::string_view path);

    Ref<Canvas> _canvasInstance;
    Ref<Fade> _fadeInstance;
    Ref<Focus> _focusInstance;
    Ref<LoadingProgress> _loadingProgressInstance;
    Ref<LoadingSprite> _loadingSpriteInstance;
    Ref<LoadingSpriteNoBG> _loadingSpriteNoBGInstance;
    Ref<LoadingSpine> _loadingSpineInstance;
    Ref<Image> _blockImage;
};

}  // namespace Zelva
