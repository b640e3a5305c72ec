/*
 * Keeps the list of bots and the steps from which the mini game journeys are built. Registration
 * constants fill the list as the program starts, and the journeys later look a bot up by its game.
 * Most steps touch something through the driver and then wait for the popup or scene that must
 * follow, so they can be chained. The scene to wait for often comes from the game's own
 * GameInfoData, which a launch or the menus have set before.
 */
#include "journeys/mini_game_steps.h"

#include <gtest/gtest.h>

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/loading/data_downloader.h"
#include "data/user_control.h"
#include "engine/resources/resources.h"
#include "minigames/frame/game_scene.h"

using namespace Tuvani::Velvetpaw;
using drive::With;

namespace {

// The list lives inside a function, so that it exists as soon as the first constant registers,
// whatever order the .cpp files are initialised in.
std::vector<MiniGameBot>& Bots() {
    static std::vector<MiniGameBot> bots;
    return bots;
}

/// A popup's buttons work only once it has opened.
void PressOnPopup(drive::Driver& driver, const char* popup, const char* button) {
    driver.WaitFor(With(popup));
    driver.WaitSeconds(0.6);
    driver.TapWhenShown(button);
    // Without this wait the next step could still find the old popup and take it for a new one.
    driver.WaitUntilGone(With(popup));
}

}  // namespace

MiniGameBot::Registration::Registration(MiniGameBot bot) { Bots().push_back(bot); }

const std::vector<MiniGameBot>& MiniGameBot::All() { return Bots(); }

// The reference points into the list, so it holds only as long as no further bot registers.
const MiniGameBot& MiniGameBot::Of(GAME_TYPE game) {
    const auto bot = std::ranges::find(Bots(), game, &MiniGameBot::game);
    if (bot == Bots().end()) throw std::logic_error(fmt::format("no bot plays the {} game", game));
    return *bot;
}

namespace MiniGames {

void LaunchInto(Driver& driver, SavedState state, GAME_TYPE game, CAT_TYPE cat) {
    LaunchInto(driver, std::move(state), game, cat, GameData::GetGameSceneName(game));
}

void LaunchInto(Driver& driver, SavedState state, GAME_TYPE game, CAT_TYPE cat, const std::string& scene) {
    // The saves must be in place before the launch, as the game starts from them.
    state.StoreIn(driver);
    driver.Launch("EngineDemo");
    const auto tables = Instantiate(Resources::Template("Prefabs/DataDownloader"))->GetComponent<DataDownloader>();
    tables->Run(tables->ILoad());
    UserControl::Init();

    GameScene::GameInfoData().Init(game, GameData::ContentSelectInsideScene);
    GameScene::GameInfoData().PlayCatType = cat;
    DSceneLoadManager::Instance()->SceneLoad(scene, false, ScreenEffectType::Fade);
    driver.WaitForScene(scene);
}

void ChooseGame(Driver& driver, GAME_TYPE game) {
    driver.TapWhenShown("GameButton");
    driver.TapWhenShown(fmt::format("Game_{}", game));
    driver.WaitForScene(GameData::CharacterSelectScene);
}

void ChooseCat(Driver& driver, CAT_TYPE cat) {
    driver.TapWhenShown(fmt::format("cat_{}", cat));
    driver.WaitSeconds(0.6);
    driver.TapWhenShown("CheckButton");
    // The name is read only after the taps, when the game has been chosen.
    driver.WaitForScene(GameScene::GameInfoData().PlayGameName());
}

void Enter(Driver& driver, GAME_TYPE game, CAT_TYPE cat) {
    ChooseGame(driver, game);
    ChooseCat(driver, cat);
}

bool IsWon(const Driver& driver) { return driver.Count(With("GameResultUI")) > 0; }

bool IsLost(const Driver& driver) { return driver.Count(With("GameContinueUI")) > 0; }

int Hearts(const Driver& driver) {
    const auto isWhole = [](const drive::Sighting& heart) {
        // A heart that is just filling counts already: "idle", "fill" and some third animation
        // make two.
        return heart.animation == "idle" || heart.animation == "fill";
    };
    return static_cast<int>(std::ranges::count_if(driver.FindAll("Hearts/Heart*"), isWhole));
}

int Wallet(const Driver& driver) {
    const auto coins = driver.StoredPrefs().find(DGameKeyBundle::UserGold);
    return coins == driver.StoredPrefs().end() ? 0 : static_cast<int>(std::get<0>(coins->second));
}

void WatchAdvert(Driver& driver) { PressOnPopup(driver, "GameContinueUI", "AdvertButton"); }

void Decline(Driver& driver) { PressOnPopup(driver, "GameContinueUI", "DeclineButton"); }

void Retry(Driver& driver) { PressOnPopup(driver, "GameFailedUI", "RetryButton"); }

void GoHome(Driver& driver) {
    PressOnPopup(driver, "GameFailedUI", "HomeButton");
    WaitForWorld(driver);
}

void TurnCapsuleMachine(Driver& driver) {
    driver.WaitForScene(GameData::GameRewardScene);
    driver.WaitFor("LeverGuide");
    const Vec2 axle = driver.PointOf("Lever");
    // The drag passes beside the axle, through about a quarter turn: with the axle at (600, 400)
    // it runs from (600, 350) to (670, 410).
    driver.Drag(axle + Vec2(0, -50), axle + Vec2(70, 10));
}

void WaitForWorld(Driver& driver) { driver.WaitForScene(GameScene::GameInfoData().EnterContentSceneName); }

void BackOut(Driver& driver) {
    driver.WaitUntil("the fade's end", [&] { return !driver.IsLoading(); });
    driver.Back();
    WaitForWorld(driver);
    // Time for a late popup or scene change to show itself before the checks.
    driver.WaitSeconds(3);
    EXPECT_EQ(driver.Scene(), GameData::ContentSelectInsideScene);
    EXPECT_EQ(driver.Count(With("GamePopupUI")), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

void PlayAndWin(Driver& driver, GAME_TYPE game, CAT_TYPE cat) {
    Enter(driver, game, cat);
    MiniGameBot::Of(game).playUntilWon(driver);
    TurnCapsuleMachine(driver);
    WaitForWorld(driver);
}

}  // namespace MiniGames
