/*
 * Spawns the screen from the pool, and on Init empties the heart, brings it back and picks the
 * traveller.
 */
#include "hud/loading/loading_ui_heart.h"

#include "foundation/pool/m_object_pool.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(LoadingUIHeart);

Ref<LoadingUIHeart> LoadingUIHeart::GetInstantiate(Ref<SceneObject> parent) {
    const Ref<SceneObject> screen = MObjectPool::Spawn("Prefabs/UI/Common/LoadingUIHeart", parent);
    return screen ? screen->GetComponent<LoadingUIHeart>() : nullptr;
}

void LoadingUIHeart::Describe(Fields& fields) {
    fields("pompitto", _pompitto)("cat", _cat)("fill", _fill)("fillGo", _fillGo);
}

void LoadingUIHeart::Init() {
    SetPercent(0);
    // HideLoadingBar may have switched it off the last time this pooled screen was used.
    _fillGo->SetActive(true);
    ShowTraveller(_cat, _pompitto);
}

}  // namespace Tuvani::Velvetpaw
