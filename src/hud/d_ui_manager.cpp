/*
 * Keeps a camera and a canvas of its own, puts the loading screens on that canvas, and closes
 * spotlights over a scene. Awake creates both, and the Show methods and SetCameraPosition rely on
 * them. The spotlights are placed on the scene's top canvas instead, and each is destroyed once
 * its callback has run.
 */
#include "hud/d_ui_manager.h"

#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/common/tween_presets.h"
#include "foundation/guides/d_focus_out.h"
#include "foundation/pool/m_object_pool.h"
#include "hud/loading/loading_ui_balloon.h"
#include "hud/loading/loading_ui_heart.h"
#include "hud/loading/loading_ui_object.h"
#include "hud/ui_manager.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr const char* CANVAS_PREFAB_PATH = "Prefabs/canvas";
constexpr Vec2 ABOVE_THE_FEET{0, 0.5f};

// Gives a screen the same starting state whatever it was left in: active, at full size and with no
// offsets from its anchors. Init runs last, on a screen that is already laid out.
Ref<LoadingUI> Present(Ref<LoadingUI> screen) {
    screen->Object()->SetActive(true);
    screen->Object()->SetLocalScale(1);
    screen->GetComponent<RectTransform>()->SetOffsets({0, 0}, {0, 0});
    screen->Init();
    return screen;
}

// An effect without a branch of its own gets the heart, with its loading bar.
Ref<ILoadingScreen> ShowLoadingScreen(ScreenEffectType effect) {
    const Ref<DUIManager> manager = DUIManager::Instance();
    if (effect == ScreenEffectType::Balloon) return manager->ShowLoadingBalloon();
    if (effect == ScreenEffectType::Object) return manager->ShowLoadingObject();

    const Ref<LoadingUI> heart = manager->ShowLoadingHeart();
    if (effect == ScreenEffectType::HeartHideLoading) heart.As<LoadingUIHeart>()->HideLoadingBar();
    return heart;
}

// Constructed during static initialization. The function looks up the manager only when it is
// called, so none has to exist yet.
const LoadingScreenProvider provider{ShowLoadingScreen};

/// A spotlight in the middle of the scene's top canvas.
Ref<DFocusOut> CreateFocus() {
    const Ref<SceneObject> canvas = UIManager::Instance()->AbsoluteCanvas()->Object();
    return Instantiate(Resources::Template("UI/DFocusOut"), canvas)->GetComponent<DFocusOut>();
}

// The action runs before the spotlight is destroyed, so a loading screen that it shows is there
// before the spotlight goes.
Action ThenRemove(Ref<DFocusOut> focus, Action action) {
    return {focus, [focus, action] {
                action();
                Destroy(focus->Object());
            }};
}

}  // namespace

REGISTER_COMPONENT(DUIManager);

void DUIManager::Awake() {
    PersistentSingleton::Awake();
    // A duplicate stops here and makes no second camera or canvas.
    if (!IsInstance()) return;

    _camera = Instantiate(Resources::Template("Prefabs/DEffectCamera"), Object())->GetComponent<Camera>();
    _canvasInstance =
        Instantiate(Resources::Template(CANVAS_PREFAB_PATH), Object(), Keep::World)->GetComponent<Canvas>();
    _canvasInstance->Object()->SetName("Canvas");
    _canvasInstance->SetWorldCamera(_camera);
}

Ref<LoadingUI> DUIManager::ShowLoadingHeart() {
    return Present(LoadingUIHeart::GetInstantiate(_canvasInstance->Object()));
}
Ref<LoadingUI> DUIManager::ShowLoadingBalloon() {
    return Present(LoadingUIBalloon::GetInstantiate(_canvasInstance->Object()));
}
Ref<LoadingUI> DUIManager::ShowLoadingObject() {
    return Present(LoadingUIObject::GetInstantiate(_canvasInstance->Object()));
}

void DUIManager::Close(Ref<DUIItem> item) { MObjectPool::Recycle(item); }

void DUIManager::SetCameraPosition(Vec2 pos) { _camera->Object()->SetPosition(pos); }

void DUIManager::FocusUI(const std::string& soundkey, Vec2 position, Action oncallback) {
    DCommon::PlaySound(soundkey);
    SetCameraPosition({0, 0});
    const Ref<DFocusOut> focus = CreateFocus();
    focus->OnFocus(position + ABOVE_THE_FEET, ThenRemove(focus, oncallback));
}

void DUIManager::FocusUIInContent(const std::string& soundkey, Vec2 position, Action oncallback) {
    DCommon::PlaySound(soundkey);
    // Follows the main camera sideways only: with that one at (12, 3), this camera goes to (12,
    // 0).
    SetCameraPosition({Camera::Main()->Object()->Position().x, 0});
    const Ref<DFocusOut> focus = CreateFocus();
    focus->OnFocusV2(position + ABOVE_THE_FEET, ThenRemove(focus, oncallback));
}

}  // namespace Tuvani::Velvetpaw
