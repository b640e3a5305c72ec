/*
 * Clears and fills the record of the chosen game.
 */
#include "minigames/frame/game_info_data.h"

#include "data/game_data.h"

namespace Tuvani::Velvetpaw {

// Fields not named here take their defaults: -1 for the indices, empty strings, not completed.
void GameInfoData::Reset() { *this = {.PlayCatType = CAT_TYPE::none, .GameType = GAME_TYPE::none}; }

void GameInfoData::Init(int gameIndex, std::string enterSceneName) {
    // Must come first, or it would wipe the new values.
    Reset();
    EnterContentSceneName = std::move(enterSceneName);
    GameIndex = gameIndex;
    GameType = static_cast<GAME_TYPE>(gameIndex);
}

std::string GameInfoData::PlayGameName() const { return GameData::GetGameSceneName(static_cast<GAME_TYPE>(GameIndex)); }

}  // namespace Tuvani::Velvetpaw
