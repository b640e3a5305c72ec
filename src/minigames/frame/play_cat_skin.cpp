#include "foundation/common/skeletons.h"
#include "minigames/frame/game_scene.h"

namespace Tuvani::Velvetpaw {

/// Makes the skeleton on its object the cat that was chosen to play, when it is first shown.
class PlayCatSkin : public Component {
private:
    void Awake() override {
        DCommon::SetSkin(GetComponent<SkeletonPlayer>(), ToString(GameScene::GameInfoData().PlayCatType));
    }
};

REGISTER_COMPONENT(PlayCatSkin);

}  // namespace Tuvani::Velvetpaw
