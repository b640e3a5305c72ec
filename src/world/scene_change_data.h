#pragma once

#include "data/define.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// What one scene tells the next: which cat and toy a scene change is about, and where the camera stood.
struct SceneChangeData {
    /// In a world, also notes where the cat and the camera are.
    void SetType(CAT_TYPE catType, TOY_TYPE toyType, SCENE_TYPE sceneType);
    void Release() { *this = {.CatType = CAT_TYPE::none}; }

    CAT_TYPE CatType{};
    TOY_TYPE ToyType = TOY_TYPE::none;
    SCENE_TYPE SceneType = SCENE_TYPE::none;
    Vec2 CameraPosition{0, 0};
    Vec2 CatPosition{0, 0};
};

}  // namespace Tuvani::Velvetpaw
