/*
 * Draws two random lists on Init, one of cat types and one of poses, and deals them out to the
 * skeletons by position.
 */
#include "hud/loading/loading_ui_object.h"

#include "foundation/common/numbers.h"
#include "foundation/pool/m_object_pool.h"

namespace Tuvani::Velvetpaw {

namespace {

// The enum value serves as a count, so the types drawn are those numbered below it.
constexpr int ORDINARY_CATS = static_cast<int>(CAT_TYPE::pompitto);
constexpr int POSES = 5;

}  // namespace

REGISTER_COMPONENT(LoadingUIObject);

Ref<LoadingUIObject> LoadingUIObject::GetInstantiate(Ref<SceneObject> parent) {
    const Ref<SceneObject> screen = MObjectPool::Spawn("Prefabs/UI/Common/LoadingUIObject", parent);
    return screen ? screen->GetComponent<LoadingUIObject>() : nullptr;
}

void LoadingUIObject::Init() {
    const std::vector<int> types = DCommon::GetRandomIndexList(static_cast<int>(_cats.size()), ORDINARY_CATS);
    const std::vector<int> poses = DCommon::GetRandomIndexList(POSES, POSES);
    for (size_t i = 0; i < _cats.size(); ++i) {
        _cats[i]->SetSkin(ToString(static_cast<CAT_TYPE>(types[i])));
        _cats[i]->SetToSetupPose();
        // Poses are drawn from 0 but named from 1: a drawn 4 plays pose_05.
        _cats[i]->SetAnimation(0, fmt::format("pose_0{}", poses.at(i) + 1), true);
    }
}

}  // namespace Tuvani::Velvetpaw
