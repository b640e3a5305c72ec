/*
 * Gives every popup its common life: fonts and a first layout in `Awake`, the close button in
 * `Start`, and a new layout per frame in `Update`. A kind that overrides one of these has to call
 * the base as well.
 */
#include "services/popup/popup_base.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/localize/localize_resource_manager.h"
#include "services/popup/popup_manager.h"

namespace Zelva {

void PopupBase::Describe(Fields& fields) {
    fields("isAutoDestroy", isAutoDestroy)("isUpdateRefresh", isUpdateRefresh)("exitButton", exitButton);
}

void PopupBase::Awake() {
    for (const Ref<Text>& text : Object()->GetComponentsInChildren<Text>()) {
        if (!text->richText) LocalizeResourceManager::Instance()->AdaptFont(*text);
    }
    // The call is virtual and runs the kind's own layout, so its parts must be bound by now.
    ResetPadding();
}

void PopupBase::Start() {
    Log::Debug("{}", Object()->Name());
    // The flag is read only here; changing it after `Start` has no effect.
    if (isAutoDestroy) exitButton->onComplete.Add(this, [] { PopupManager::Instance()->DestroyPopup(); });
}

void PopupBase::Update() {
    if (isUpdateRefresh) ResetPadding();
}

void PopupBase::SetActiveExitButton(bool active) { exitButton->Object()->SetActive(active); }

// Only the image is disabled; the object stays active, unlike with `SetActiveExitButton`.
void PopupBase::HideExitButton() { exitButton->GetComponent<Image>()->SetEnabled(false); }

void PopupBase::Listen(Ref<CustomUIButton> button, PopupCallback endCallback) {
    button->onComplete.Add(this, [this, endCallback] { endCallback(this); });
}

void PopupBase::Refuse(std::string_view setting) const {
    Log::Warning("{} 은 {} 지정할 수 없습니다.", Object()->Name(), setting);
}

}  // namespace Zelva
