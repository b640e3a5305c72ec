#include "minigames/frame/game_scene.h"
#include "minigames/frame/reward/game_pop_machine.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {

/// The scene after a won game: one capsule of coins, and then back to the world.
class GameRewardScene : public DContentBase {
public:
    void Describe(Fields& fields) override {
        DContentBase::Describe(fields);
        fields("popMachine", _popMachine);
    }

    void Init() override {
        Extension::Play("bgm_gift");
        ReportGameEvent("_draw");
        Run(IEPlay());
    }

private:
    Task IEPlay() override {
        co_await _popMachine->OnPlay();
        GameScene::ReturnToWorld(true);
    }

    void OnBackClick() override {
        // During the entry fade, killing the tweens would leave the screen blocked.
        if (DSceneLoadManager::Instance()->IsSceneLoading()) return;
        _popMachine->OnStop();
        GameScene::ReturnToWorld(true);
    }

    Ref<GamePopMachine> _popMachine;
};

REGISTER_COMPONENT(GameRewardScene);

}  // namespace Tuvani::Velvetpaw
