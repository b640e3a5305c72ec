/*
 * Keeps the open popups as a stack and builds the canvas they and the toasts live on. CreatePopup
 * and CreateToast both call CreatePanel first, so the canvas appears with the first of them. New
 * popups go on top, DestroyPopup takes the top one off, and the dark background stays on as long
 * as the stack holds any.
 */
#include "services/popup/popup_manager.h"

#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/scenes/d_screen_effect_manager.h"
#include "services/popup/popup_define.h"
#include "services/popup/toast.h"

namespace Zelva {
namespace {

constexpr float OPENING_SECONDS = 0.25f;
constexpr int ORDER_OVER_SCREEN_EFFECTS = 1001;

Ref<SceneObject> PopupTemplate(const std::string& name) {
    return Resources::Template("PopupResources/Prefabs/" + name);
}

// A scene change kills all tweens, and must not leave a popup that is too small to be closed.
void Grow(Ref<SceneObject> popup) {
    popup->SetLocalScale(0);
    Tween::Scale(popup, 1, OPENING_SECONDS).SetEase(Ease::OutBack).SetRealTime().OnKill(popup, [popup] {
        popup->SetLocalScale(1);
    });
}

}  // namespace

REGISTER_COMPONENT(PopupManager);

Ref<PopupBase> PopupManager::CreatePopup(EType type, PopupCallback endCallback, int track, bool canRewind) {
    CreatePanel();
    // None and Length only mark the ends: a real kind runs from 0 to 10. Home, for example, loads
    // "PopupResources/Prefabs/Home".
    const bool isKind = type > EType::None && type < EType::Length;
    const Ref<SceneObject> original = isKind ? PopupTemplate(ToString(type)) : nullptr;
    if (!original) {
        Log::Warning("유효하지 않는 팝업 타입입니다. 팝업이 생성되지 않습니다.");
        return {};
    }

    const Ref<PopupBase> popup = Instantiate(original, _popupRoot)->GetComponent<PopupBase>();
    _darkBg->SetActive(true);
    popup->trackNumber = track;
    popup->canRewind = canRewind;
    // Must come before the push, while Top() is still the popup below. Without the NO_TRACK test,
    // two popups without a track would count as one track and hide each other.
    if (track != PopupBase::NO_TRACK && Top() && Top()->trackNumber == track) Top()->Object()->SetActive(false);
    _popupStack.push_back(popup);
    endCallback(popup);
    Grow(popup->Object());
    return popup;
}

void PopupManager::DestroyPopup() {
    const Ref<PopupBase> popup = Top();
    if (!popup) return Log::Warning("삭제할 팝업이 없습니다.");
    _popupStack.pop_back();
    if (popup->trackNumber != PopupBase::NO_TRACK) UnwindTrack(popup->trackNumber);
    // Runs after the popup and its track have left the stack, so a listener that asks for Top()
    // sees what remains, and before the object is destroyed.
    popup->onDestroyed.Invoke();
    Destroy(popup->Object());
    if (_popupStack.empty()) _darkBg->SetActive(false);
}

// Example: with A (can rewind), B and C on track 3, closing C destroys B and shows A again. A
// popup of another track stops the loop.
void PopupManager::UnwindTrack(int track) {
    while (Top() && Top()->trackNumber == track) {
        if (Top()->canRewind) return Top()->Object()->SetActive(true);
        Destroy(Top()->Object());
        _popupStack.pop_back();
    }
}

Ref<Toast> PopupManager::CreateToast() {
    CreatePanel();
    const Ref<SceneObject> toast = Instantiate(PopupTemplate("Toast"), _toastRoot);
    toast->GetComponent<RectTransform>()->SetAnchoredPosition({0, Popup::Define::TOAST_BOTTOM_PADDING});
    return toast->GetComponent<Toast>();
}

// Built on first use, which is also when its icons load.
PopupExtension& PopupManager::GetExtension() { return _extension ? *_extension : _extension.emplace(); }

void PopupManager::CreatePanel() {
    if (!_popupCanvas) {
        const Ref<SceneObject> canvas = Instantiate(PopupTemplate("PopupCanvas"), Object());
        _popupCanvas = canvas->GetComponent<Canvas>();
        // The order of the children in the PopupCanvas template matters: background, popups,
        // toasts.
        _darkBg = canvas->Child(0);
        _popupRoot = canvas->Child(1);
        _toastRoot = canvas->Child(2);
    }
    // Outside the block above, so that an existing canvas that has no camera gets one too.
    if (!_popupCanvas->WorldCamera()) SetCanvasCamera();
}

void PopupManager::SetCanvasCamera() { _popupCanvas->SetWorldCamera(Camera::Main()); }

void PopupManager::SetCanvasCameraChange() {
    if (!_popupCanvas) return;
    _popupCanvas->SetWorldCamera(DScreenEffectManager::Instance()->GetCamera());
    _popupCanvas->sortingOrder = ORDER_OVER_SCREEN_EFFECTS;
}

}  // namespace Zelva
