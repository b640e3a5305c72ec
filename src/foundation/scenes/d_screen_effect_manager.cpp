/*
 * Fades a veil that lies over the scenes, and switches an input blocker along with it. The manager
 * builds its camera and canvas once and creates the veil on first use, while the extension starts
 * the fades on it. A white fade-in leaves the input blocked until a fade-out or ClearFade lifts
 * the block, whereas a black fade-in lifts it on completion, with the veil still opaque.
 */
#include "foundation/scenes/d_screen_effect_manager.h"

#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/screen_effect/fade.h"

namespace Zelva {
namespace {

constexpr float BLACK_FADE_IN_SECONDS = 3;
constexpr float FADE_OUT_SECONDS = 1;

Ref<Fade> Veil() { return DScreenEffectManager::Instance()->GetFade(); }

void BlockInput(bool block) { DScreenEffectManager::Instance()->SetTouchable(block); }

Action UnblockThen(Action action) {
    return {WholeRun(), [action] {
                // Unblocking comes first, so that an action which starts another fade keeps the
                // block set by that fade.
                BlockInput(false);
                action();
            }};
}

}  // namespace

REGISTER_COMPONENT(DScreenEffectManager);

void DScreenEffectManager::Awake() {
    PersistentSingleton::Awake();
    // A duplicate stops here, before it builds a second camera and canvas.
    if (!IsInstance()) return;
    Extension = SceneObject::Create("Extension", Object())->AddComponent<DScreenEffectExtention>();
    _camera = Instantiate(Resources::Template("Prefabs/DEffectCamera"), Object())->GetComponent<Camera>();
    _canvasInstance = Instantiate(Resources::Template(CANVAS_PREFAB_PATH), Object())->GetComponent<Canvas>();
    _canvasInstance->Object()->SetName("Canvas");
    _canvasInstance->SetWorldCamera(_camera);
    // Picked before the fade exists: CreateScreenEffect makes the fade the canvas's first child,
    // and Child(0) would then be the veil.
    _blockImage = _canvasInstance->Object()->Child(0)->GetComponent<Image>();
}

Ref<Fade> DScreenEffectManager::GetFade() {
    if (!_fadeInstance)
        _fadeInstance = CreateScreenEffect(FADE_PREFAB_PATH, _canvasInstance->Object())->GetComponent<Fade>();
    return _fadeInstance;
}

void DScreenEffectManager::SetTouchable(bool enable) { _blockImage->raycastTarget = enable; }

void DScreenEffectExtention::FadeInWithWhite(Action endCallback, float duration) {
    Log::Debug("called FadeInWithWhite");
    BlockInput(true);
    // The colour change keeps the opacity, so the fade goes on from whatever alpha the veil has.
    Veil()->SetColor(Color::White());
    Veil()->Change(1, duration, Ease::Linear, endCallback);
}

void DScreenEffectExtention::FadeOut(Action endCallback, float duration, Action onKilled) {
    Log::Debug("called FadeOut");
    // Starts from full cover, even if a fade-in was cut short.
    Veil()->SetAlpha(1);
    Veil()->Change(0, duration, Ease::Linear, UnblockThen(endCallback)).OnKill(this, [this, onKilled] {
        ClearFade();
        onKilled();
    });
}

void DScreenEffectExtention::FadeInWithBlack(Action endCallback) {
    Log::Debug("called FadeInWithBlack");
    BlockInput(true);
    Veil()->SetColor(Color::Black());
    Veil()->Change(1, BLACK_FADE_IN_SECONDS, Ease::Linear, UnblockThen(endCallback));
}

void DScreenEffectExtention::FadeOutWithWhite(Action endCallback) { FadeOutWith(Color::White(), endCallback); }

void DScreenEffectExtention::FadeOutWithBlack(Action endCallback) { FadeOutWith(Color::Black(), endCallback); }

void DScreenEffectExtention::FadeOutWith(Color color, Action endCallback) {
    BlockInput(true);
    Veil()->SetColor(color);
    FadeOut(endCallback, FADE_OUT_SECONDS);
}

void DScreenEffectExtention::ClearFade() {
    Veil()->Clear();
    BlockInput(false);
}

}  // namespace Zelva
