#pragma once

#include "foundation/scenes/d_scene_base.h"
#include "foundation/scenes/d_scene_load_manager.h"

namespace Zelva {

/// The root of a scene that the back button leaves for the scene before it: a room, a mini game and their like.
class DContentBase : public DSceneBase {
public:
    void Describe(Fields& fields) override;
    void Init() override {}
    void Release() override {}

protected:
    void OnBackClick() override;
    /// The content's play sequence, which the content starts itself.
    virtual Task IEPlay();

    bool _showAds = true;
    DSceneLoadManager::ScreenEffectType _screenEffectType = DSceneLoadManager::ScreenEffectType::Fade;
};

}  // namespace Zelva
