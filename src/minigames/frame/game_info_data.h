#pragma once

#include <string>

#include "data/define.h"

namespace Tuvani::Velvetpaw {

/// The mini game in play, `GameScene::GameInfoData()`: it carries the choice of game and cat out of the world, and the
/// outcome back into it.
struct GameInfoData {
    void Reset();
    void Init(int gameIndex, std::string enterSceneName);
    void Init(GAME_TYPE game, std::string enterSceneName) { Init(static_cast<int>(game), std::move(enterSceneName)); }
    /// The game's scene; empty while no game is chosen.
    std::string PlayGameName() const;

    std::string EnterContentSceneName;  ///< the world to return to
    CAT_TYPE PlayCatType{};
    GAME_TYPE GameType{};
    bool GameCompleted = false;
    int GameIndex = -1;
    int RewardBoxIndex = -1;  ///< the id of the toy that the win earned
    std::string GameName;
    std::string GameThema;
};

}  // namespace Tuvani::Velvetpaw
