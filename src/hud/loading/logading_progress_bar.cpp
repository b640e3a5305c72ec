/*
 * Drives a bar and its running figure from one progress value. Setup picks the landscape and the
 * direction and starts at zero; after that SetProgress moves both.
 */
#include "hud/loading/logading_progress_bar.h"

#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/scenes/d_screen_effect_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(LogadingProgressBar);

Ref<LogadingProgressBar> LogadingProgressBar::Instantiate() {
    const Ref<SceneObject> canvas = DScreenEffectManager::Instance()->GetCanvas()->Object();
    return engine::Instantiate(Resources::Template("Prefabs/LoadingProgressBar"), canvas)
        ->GetComponent<LogadingProgressBar>();
}

void LogadingProgressBar::Describe(Fields& fields) {
    fields("bg", _bg)("fill", _fill)("tuvi", _tuvi)("startPoint", _startPoint)("endPoint", _endPoint);
}

void LogadingProgressBar::Setup(LoadingType loadingType, bool reverse) {
    // Must be set before SetProgress(0) below, which reads it: in reverse, zero progress means a
    // full bar with the figure at the end point.
    _reverse = reverse;
    _bg->picture = DResourceControl::GetAtlas("progreeBarAtlas").GetSprite(fmt::format("loading_back_{}", loadingType));
    _tuvi->Object()->SetLocalScale({reverse ? -1 : 1, 1});
    SetProgress(0);
}

void LogadingProgressBar::SetProgress(float value) {
    // In reverse, 0.25 becomes 0.75, so the bar drains while the figure runs back to the start.
    const float filled = std::clamp(_reverse ? 1 - value : value, 0.0f, 1.0f);
    _fill->fillAmount = filled;
    _tuvi->GetRectTransform()->SetAnchoredPosition(
        Lerp(_startPoint->AnchoredPosition(), _endPoint->AnchoredPosition(), filled));
}

}  // namespace Tuvani::Velvetpaw
