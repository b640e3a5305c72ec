#pragma once

#include <vector>

#include "data/define.h"
#include "drive/driver.h"
#include "support/saved_state.h"

/// Plays one mini game by looking and touching. Both ways of playing take over at any moment in the game's scene, from
/// the cut scene on, and see to whatever comes before the play, such as a choice of song or the tutorial.
struct MiniGameBot {
    /// A constant of this type in the bot's .cpp file brings the game into the shared journeys.
    struct Registration {
        explicit Registration(MiniGameBot bot);
    };

    static const std::vector<MiniGameBot>& All();
    static const MiniGameBot& Of(Tuvani::Velvetpaw::GAME_TYPE game);

    Tuvani::Velvetpaw::GAME_TYPE game;
    /// Until `MiniGames::IsWon`.
    void (*playUntilWon)(drive::Driver&);
    /// Plays badly until `MiniGames::IsLost`. It is called again after a continue and after a retry.
    void (*playUntilLost)(drive::Driver&);
};

/// The steps that the journeys of all mini games share.
namespace MiniGames {

using drive::Driver;
using Tuvani::Velvetpaw::CAT_TYPE;
using Tuvani::Velvetpaw::GAME_TYPE;

/// The quick way, past the title and the house: launches into the game's cut scene, as if entered from the house.
void LaunchInto(Driver& driver, SavedState state, GAME_TYPE game, CAT_TYPE cat = CAT_TYPE::strawberry);
/// The same into another scene on that game's road.
void LaunchInto(Driver& driver, SavedState state, GAME_TYPE game, CAT_TYPE cat, const std::string& scene);

/// From the house or the garden, through the game list, to the cat selection.
void ChooseGame(Driver& driver, GAME_TYPE game);
/// From the cat selection into the game's cut scene.
void ChooseCat(Driver& driver, CAT_TYPE cat);
/// Both.
void Enter(Driver& driver, GAME_TYPE game, CAT_TYPE cat = CAT_TYPE::strawberry);

/// The result popup is there.
bool IsWon(const Driver& driver);
/// The continue popup is there.
bool IsLost(const Driver& driver);
/// The hearts that are whole.
int Hearts(const Driver& driver);
/// The stored coins.
int Wallet(const Driver& driver);

/// On the continue popup; each returns when that has gone.
void WatchAdvert(Driver& driver);
void Decline(Driver& driver);
/// On the failed popup.
void Retry(Driver& driver);
void GoHome(Driver& driver);

/// From the result popup on: waits for the capsule machine, and turns its lever.
void TurnCapsuleMachine(Driver& driver);
/// Until the world that the game was entered from is back.
void WaitForWorld(Driver& driver);
/// Presses the back key, and checks that it leads to the house and that nothing of the game comes after it.
void BackOut(Driver& driver);
/// The whole road from the world and back into it, with the game's bot.
void PlayAndWin(Driver& driver, GAME_TYPE game, CAT_TYPE cat = CAT_TYPE::strawberry);

}  // namespace MiniGames
