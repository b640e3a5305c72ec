#include "data/game_data.h"
#include "foundation/scenes/d_content_base.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// The root of the sketchbook's scene. No door of the game leads here, so the back button goes to the house.
class SketchbookScene : public DContentBase {
    void ShowScene() override { Extension::Play("bgm_album"); }
    void OnBackClick() override {
        DSceneLoadManager::Instance()->SceneLoad(GameData::ContentSelectInsideScene, false, _screenEffectType);
    }
};

REGISTER_COMPONENT(SketchbookScene);

}  // namespace Tuvani::Velvetpaw
