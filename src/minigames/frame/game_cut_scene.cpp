/*
 * Supplies the default steps of a film, each a single frame long, so that a subclass overrides
 * only what it needs.
 */
#include "minigames/frame/game_cut_scene.h"

#include "engine/skeleton/skeleton_player.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(GameCutScene);

Task GameCutScene::ICutScene() { co_await NextFrame(); }

Task GameCutScene::IUnLoad() {
    Object()->SetActive(false);
    co_await NextFrame();
}

void GameCutScene::Dispose() {
    // Comes first, or a step could start another animation afterwards.
    StopAllSteps();
    for (const auto& skeleton : Object()->GetComponentsInChildren<SkeletonPlayer>()) skeleton->SetEmptyAnimation(0);
}

}  // namespace Tuvani::Velvetpaw
