/*
 * Spawns the screen from the pool and keeps the bar and the balloon in step, both driven by one
 * clamped value.
 */
#include "hud/loading/loading_ui_balloon.h"

#include "foundation/pool/m_object_pool.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(LoadingUIBalloon);

Ref<LoadingUIBalloon> LoadingUIBalloon::GetInstantiate(Ref<SceneObject> parent) {
    const Ref<SceneObject> screen = MObjectPool::Spawn("Prefabs/UI/Common/LoadingUIBalloon", parent);
    return screen ? screen->GetComponent<LoadingUIBalloon>() : nullptr;
}

void LoadingUIBalloon::Describe(Fields& fields) {
    fields("pompitto", _pompitto)("cat", _cat)("fill", _fill)("balloon", _balloon)("start", _start)("end", _end);
}

void LoadingUIBalloon::Init() {
    SetPercent(0);
    ShowTraveller(_cat, _pompitto);
    // ShowTraveller takes none for an ordinary cat and switches the shared skeleton on, so this
    // must come after it.
    if (ContentSelectManager::Instance()->SceneChangeData.CatType == CAT_TYPE::none) _cat->Object()->SetActive(false);
}

void LoadingUIBalloon::SetPercent(float value) {
    _fill->fillAmount = std::clamp(value, 0.0f, 1.0f);
    // Reads back the clamped fill: 1.3 leaves the balloon at the end point.
    _balloon->SetPosition(Lerp(_start->Position(), _end->Position(), _fill->fillAmount));
}

}  // namespace Tuvani::Velvetpaw
