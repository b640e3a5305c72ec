#pragma once

#include "foundation/scenes/d_content_base.h"
#include "minigames/frame/game_info_data.h"

namespace Tuvani::Velvetpaw {

class GameCutScene;
class GameManager;

/// The root of a mini game's scene: theme, cut scene, white fade and game, and the way back to the world.
class GameScene : public DContentBase {
public:
    /// The one record of this run.
    static Velvetpaw::GameInfoData& GameInfoData() { return PerRun<Velvetpaw::GameInfoData>(); }
    /// Ends all tweens and sounds, and loads the world that the game was entered from.
    static void ReturnToWorld(bool showAds);

    void Describe(Fields& fields) override;
    void Init() override;
    void Release() override;
    void OnBackClick() override;
    void OnQuit() { OnBackClick(); }

protected:
    Task IEPlay() override;
    void OnDestroy() override;

private:
    Ref<GameCutScene> _gameCutScene;
    Ref<GameManager> _gameManager;
};

/// Sends the analytics event "minigame_<game><suffix>".
void ReportGameEvent(std::string_view suffix);

}  // namespace Tuvani::Velvetpaw
