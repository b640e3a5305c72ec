/*
 * Pops a panel in over a fading dim and shrinks it away again, with one flag that lets a single
 * Hide through per Show.
 */
#include "hud/base/popup_ui_base.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/common/tween_presets.h"
#include "hud/base/ui_user_input.h"

namespace Tuvani::Velvetpaw {

namespace {

constexpr float DIM_ALPHA = 0.5f;
constexpr float DIM_SECONDS = 1;
constexpr float PANEL_SECONDS = 0.5f;

}  // namespace

void PopupUIBase::Describe(Fields& fields) { fields("closeBtn", _closeBtn)("panel", _panel)("dim", _dim); }

void PopupUIBase::Show(const std::string& soundkey, Action oncompleted) {
    _isClosing = false;
    // Hide's dim fades for 1 s but its panel is gone after 0.5 s, so a popup shown again soon may
    // still have that fade running.
    Tween::Kill(_dim);
    RectTransformFullStretch();
    DCommon::PlaySound(soundkey);
    SetCanvasGroupInteraction(true);
    Tween::Fade(_dim, DIM_ALPHA, DIM_SECONDS).From(0);
    Tween::Scale(_panel, 1, PANEL_SECONDS).From(0).SetEase(Ease::OutBack).OnComplete(oncompleted);
}

void PopupUIBase::Hide(const std::string& soundkey, Action oncompleted) {
    if (std::exchange(_isClosing, true)) return;
    Tween::Kill(_panel);  // it may still be popping in
    DCommon::PlaySound(soundkey);
    Tween::Fade(_dim, 0, DIM_SECONDS);
    // Starts from the present scale, so a panel caught halfway in shrinks from there. Touches stay
    // blocked from what lies behind until it is gone.
    Tween::Scale(_panel, 0, PANEL_SECONDS).SetEase(Ease::InBack).OnComplete(this, [this, oncompleted] {
        SetCanvasGroupInteraction(false);
        oncompleted();
    });
}

void PopupUIBase::SetCanvasGroupInteraction(bool active) {
    if (!_canvasGroup) _canvasGroup = Object()->GetOrAddComponent<CanvasGroup>();
    _canvasGroup->blocksRaycasts = active;
    _canvasGroup->interactable = active;
}

}  // namespace Tuvani::Velvetpaw
