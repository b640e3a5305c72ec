/*
 * Owns one canvas over the scene and offers timed effects on it. ScreenEffectManager builds the
 * canvas as it awakes and hands out the effects, each created by its first getter call and then
 * reused. ScreenExtension is the side that callers use: it fetches an effect from the manager,
 * switches the input blocker, sets the starting state and then starts the change. One stored
 * action, shared by the fades and the loading screens, waits for the next scene load.
 */
#include "foundation/screen_effect/screen_effect_manager.h"

#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/screen_effect/fade.h"
#include "foundation/screen_effect/focus.h"
#include "foundation/screen_effect/loading_screens.h"

namespace Zelva {
namespace {

constexpr int ORDER_OVER_THE_SCENE = 20000;  // the main camera draws both; popups lie higher still

}  // namespace

REGISTER_COMPONENT(ScreenEffectManager);

void ScreenEffectManager::Awake() {
    PersistentSingleton::Awake();
    // A second copy stops here, before it can build another canvas and extension.
    if (!IsInstance()) return;
    Extension = SceneObject::Create("Extension", Object())->AddComponent<ScreenExtension>();
    _canvasInstance = Instantiate(Resources::Template(CANVAS_PREFAB_PATH), Object())->GetComponent<Canvas>();
    _canvasInstance->Object()->SetName("Canvas");
    _canvasInstance->sortingOrder = ORDER_OVER_THE_SCENE;
    // The blocker is found by position, so it must stay the first child of the canvas template.
    _blockImage = _canvasInstance->Object()->Child(0)->GetComponent<Image>();
    SetCanvasCamera();
}

// Takes the member by reference, so the effect made on the first call is stored there and later
// calls return the same one. An instance that has become empty is made again.
template <class T>
Ref<T> ScreenEffectManager::Effect(Ref<T>& instance, std::string_view path) {
    SetCanvasCamera();
    if (!instance) instance = CreateScreenEffect(path, _canvasInstance->Object())->GetComponent<T>();
    return instance;
}

Ref<Fade> ScreenEffectManager::GetFade() { return Effect(_fadeInstance, FADE_PREFAB_PATH); }

Ref<Focus> ScreenEffectManager::GetFocus() { return Effect(_focusInstance, FOCUS_PREFAB_PATH); }

Ref<LoadingProgress> ScreenEffectManager::GetLoadingProgress() {
    return Effect(_loadingProgressInstance, LOADINGPROGRESS_PREFAB_PATH);
}

Ref<LoadingSprite> ScreenEffectManager::GetLoadingSprite() {
    return Effect(_loadingSpriteInstance, LOADINGSPRITE_PREFAB_PATH);
}

Ref<LoadingSpriteNoBG> ScreenEffectManager::GetLoadingSpriteNoBG() {
    return Effect(_loadingSpriteNoBGInstance, LOADINGSPRITE_NO_BG_PREFAB_PATH);
}

Ref<LoadingSpine> ScreenEffectManager::GetLoadingSpine() {
    Effect(_loadingSpineInstance, LOADINGSPINE_PREFAB_PATH)->Object()->SetLocalScale(0.1f);
    return _loadingSpineInstance;
}

// The canvas outlives scene loads but the main camera may not, so the camera is assigned again in
// each frame and whenever an effect is fetched. Without a canvas the call does nothing.
void ScreenEffectManager::SetCanvasCamera() {
    if (_canvasInstance) _canvasInstance->SetWorldCamera(Camera::Main());
}

void ScreenEffectManager::SetTouchable(bool enable) { _blockImage->raycastTarget = enable; }

void ScreenExtension::Awake() {
    // The action is taken out before it runs. It therefore runs for one load only, and may itself
    // start an effect that stores an action for the load after.
    Scenes::OnLoaded().Add(this, [this] { std::exchange(_onSceneLoaded, nullptr)(); });
}

void ScreenExtension::FadeInWithBlack(Action endCallback, Action onSceneLoaded) {
    Log::Debug("called FadeInWithBlack");
    FadeTo(1, 3, Color::Black(), endCallback, onSceneLoaded);
}

void ScreenExtension::FadeInWithWhite(Action endCallback, Action onSceneLoaded) {
    Log::Debug("called FadeInWithWhite");
    FadeTo(1, 1, Color::White(), endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOut(Action endCallback, Action onSceneLoaded) {
    FadeTo(0, 1, std::nullopt, endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOutWithWhite(Action endCallback, Action onSceneLoaded) {
    FadeTo(0, 1, Color::White(), endCallback, onSceneLoaded);
}

void ScreenExtension::FadeOutWithBlack(Action endCallback, Action onSceneLoaded) {
    FadeTo(0, 1, Color::Black(), endCallback, onSceneLoaded);
}

// Alpha is that of the covering layer: 1 ends with the screen hidden, 0 with the scene in view. So
// the "in" fades cover the scene and the "out" fades uncover it. Without a color the layer keeps
// the one it has, which lets FadeOut lift whatever the last fade laid down.
void ScreenExtension::FadeTo(float alpha, float seconds, std::optional<Color> color, Action endCallback,
                             Action onSceneLoaded) {
    const auto manager = ScreenEffectManager::Instance();
    const auto fade = manager->GetFade();
    // Replaces an action still waiting from an earlier effect, even when the new one is empty.
    _onSceneLoaded = onSceneLoaded;
    manager->SetTouchable(true);
    if (color) fade->SetColor(*color);
    if (alpha == 0) {
        Log::Debug("called FadeOut");
        // Uncovering starts from a full cover, whatever alpha the last effect left. Covering
        // starts from the present alpha.
        fade->SetAlpha(1);
    }
    fade->Change(alpha, seconds, Ease::Linear, {this, [manager, endCallback] {
                                                    // Input is freed before the callback, so a callback
                                                    // that starts another fade can block it again and
                                                    // have that last.
                                                    manager->SetTouchable(false);
                                                    endCallback();
                                                }});
}

// Puts the iris in its starting state, with input blocked, before the caller starts the change. An
// empty texture leaves the mask that is already set.
Ref<Focus> ScreenExtension::PrepareFocus(Vec2 position, float size, TexturePtr texture) {
    ScreenEffectManager::Instance()->SetTouchable(true);
    const auto focus = ScreenEffectManager::Instance()->GetFocus();
    focus->SetAlpah(1);
    focus->SetPosition(position);
    focus->SetSize(size);
    if (texture) focus->SetTexture2D(texture);
    return focus;
}

void ScreenExtension::FocusIn(Vec2 focusPosition, float duration, Curve easeType, TexturePtr maskTextrue2D,
                              Action endCallback) {
    Log::Debug("called FocusIn");
    const auto focus = PrepareFocus(focusPosition, Focus::OPEN, maskTextrue2D);
    // The ease is set before the change starts, and stays on the shared focus for a later
    // FocusOut, which sets none.
    focus->SetEase(easeType);
    focus->Change(Focus::CLOSED, duration, {this, [endCallback] {
                                                Log::Debug("end");
                                                endCallback();
                                            }});
}

void ScreenExtension::FocusOut(Vec2 focusPosition, float duration, TexturePtr texture2D, Action endCallback) {
    Log::Debug("called FocusOut");
    PrepareFocus(focusPosition, Focus::CLOSED, texture2D)
        ->Change(Focus::OPEN, duration, {this, [endCallback] {
                                             // Leaves the shared fade white, which is what a
                                             // following FadeOut without a color will use.
                                             ScreenEffectManager::Instance()->GetFade()->SetColor(Color::White());
                                             endCallback();
                                         }});
}

}  // namespace Zelva
