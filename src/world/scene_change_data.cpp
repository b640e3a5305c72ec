/*
 * Notes what a scene change is about, and adds the positions of cat and camera where their
 * managers exist.
 */
#include "world/scene_change_data.h"

#include "engine/render/camera.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {

void SceneChangeData::SetType(CAT_TYPE catType, TOY_TYPE toyType, SCENE_TYPE sceneType) {
    CatType = catType;
    ToyType = toyType;
    SceneType = sceneType;
    if (const auto cats = CatManager::Instance()) {
        // Without such a cat, CatPosition keeps its former value.
        if (const auto cat = cats->GetCatModel(catType)) CatPosition = cat->Object()->Position();
    }
    if (const auto touch = ContentSelectTouchManager::Instance()) {
        // Keeps the position as fitted to the camera's bounds.
        CameraPosition = touch->GetCameraPositionBoundary(Camera::Main()->Object()->Position());
    }
}

}  // namespace Tuvani::Velvetpaw
