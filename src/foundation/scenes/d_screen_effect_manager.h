#pragma once

#include "foundation/library.h"
#include "foundation/singleton/singleton.h"

namespace engine {
class Camera;
class Canvas;
class Image;
}  // namespace engine

namespace Zelva {

class Fade;

/// Runs the scene loader's fades. All are linear.
class DScreenEffectExtention : public Component {
public:
    /// Leaves the screen white and the input blocked.
    void FadeInWithWhite(Action endCallback, float duration);
    /// If its tween is killed, the veil and the blocker are cleared all the same, and `onKilled` is called instead.
    void FadeOut(Action endCallback, float duration, Action onKilled = {});
    void FadeInWithBlack(Action endCallback);
    void FadeOutWithWhite(Action endCallback);
    void FadeOutWithBlack(Action endCallback);
    void ShowLoadingUI() {}
    /// Ends any fade: no veil and no blocker.
    void ClearFade();

private:
    void FadeOutWith(Color color, Action endCallback);
};

/// Owns what lies over every scene: the effect camera, its canvas, the input blocker and the fade.
class DScreenEffectManager : public PersistentSingleton<DScreenEffectManager> {
public:
    static constexpr const char* CANVAS_PREFAB_PATH = "Prefabs/canvas";
    static constexpr const char* FADE_PREFAB_PATH = "Prefabs/Fade";

    Ref<Camera> GetCamera() const { return _camera; }
    Ref<Canvas> GetCanvas() const { return _canvasInstance; }
    Ref<Fade> GetFade();
    /// True switches the blocker on.
    void SetTouchable(bool enable);

    Ref<DScreenEffectExtention> Extension;

private:
    void Awake() override;

    Ref<Camera> _camera;
    Ref<Canvas> _canvasInstance;
    Ref<Image> _blockImage;
    Ref<Fade> _fadeInstance;
};

}  // namespace Zelva
