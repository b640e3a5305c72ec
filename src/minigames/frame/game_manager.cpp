/*
 * Runs a mini game as a state machine. SetGameStatus records the new status and starts the step
 * that belongs to it, and those steps move the game on by setting the next status. Open and Close
 * frame a session, while Leave ends it for good. The remaining methods are building blocks for the
 * games: choice of theme and level, lives, the covered restart and the reward.
 */
#include "minigames/frame/game_manager.h"

#include "data/user_control.h"
#include "engine/prefs/prefs.h"
#include "foundation/common/tween_presets.h"
#include "foundation/timers/d_game_countdown.h"
#include "hud/ui_manager.h"
#include "minigames/frame/hud/game_ui.h"
#include "services/sound/sound_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float CONTINUE_POPUP_DELAY = 2;
constexpr float RESTART_FADE_SECONDS = 1;
constexpr int RESTART_SETTLE_FRAMES = 5;

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Fields& fields) {
    fields("gamePanel", _gamePanel)("dGameCountdown", _dGameCountdown)("gameUI", _gameUI);
}

void GameManager::SetGameStatus(GAME_STATUS status) {
    // Asking for the present status again doesn't start its step twice. After Leave every request
    // is ignored, so a late callback can't revive the game.
    if (status == _status || _hasLeft) return;
    _status = status;
    switch (status) {
        case GAME_STATUS::START: Run(GameStart()); break;
        case GAME_STATUS::TUTORIAL: Run(GameTutorial()); break;
        case GAME_STATUS::RESTART: Run(GameRestart()); break;
        case GAME_STATUS::CONTINUE: Run(GameContinueAfterADS()); break;
        case GAME_STATUS::STOP: GameStop(); break;
        case GAME_STATUS::QUIT: GameQuit(); break;
        case GAME_STATUS::SUCCESS:
            // Clears the steps still under way before the completion starts; the other way round
            // it would stop the completion too.
            StopAllSteps();
            Run(GameCompleted());
            break;
        // These only record the state, and running steps go on.
        case GAME_STATUS::NONE:
        case GAME_STATUS::PLAY: break;
    }
}

void GameManager::Open() {
    _isOpen = true;
    _gamePanel->SetActive(true);
    Init();
}

void GameManager::Close() {
    // The flag is cleared as it is read, so Release runs once for each Open, and not at all if the
    // game was never opened.
    if (std::exchange(_isOpen, false)) Release();
}

void GameManager::Leave() {
    Quit();
    StopAllSteps();  // or a step would talk, fade or open a popup under the loading screen
    _status = GAME_STATUS::NONE;
    _hasLeft = true;
}

void GameManager::Release() {
    GameResultData.Reset();
    _life = LIVES;
}

Task GameManager::GameStart() { co_await NextFrame(); }

Task GameManager::GameTutorial() { co_await NextFrame(); }

Task GameManager::GameRestart() { co_await NextFrame(); }

Task GameManager::GameContinueAfterADS() {
    ++_life;
    co_await Seconds(CONTINUE_PAUSE);
    co_await _dGameCountdown->CStart({}, {0, 0});
    // The status stays CONTINUE through the pause and the countdown, so play resumes only here.
    SetGameStatus(GAME_STATUS::PLAY);
    co_await NextFrame();
}

void GameManager::GameStop() {
    const auto offerContinue = [this] {
        // A point that was under way when the last life went may have won the game since.
        if (_status != GAME_STATUS::SUCCESS) UIManager::Instance()->ShowGameContinueUI();
    };
    // The status is checked when the delay is over, not when it begins.
    DCommon::DelayCallback(CONTINUE_POPUP_DELAY, {this, offerContinue});
}

Task GameManager::GameCompleted() {
    UIManager::Instance()->ShowGameResultUI();
    co_await NextFrame();
}

// The clamp turns a stored number outside the range into the nearest valid theme.
int GameManager::StoredThemaIndex(const char* key) { return std::clamp(Prefs::GetInt(key, 0), 0, THEMA_COUNT - 1); }

// Wraps round: with three themes, 2 is followed by (2 + 1) % 3 = 0.
void GameManager::StoreNextThema(const char* key) { Prefs::SetInt(key, (StoredThemaIndex(key) + 1) % THEMA_COUNT); }

// GameArt builds its picture names from these two, so this must run before themed pictures are
// loaded.
void GameManager::NameThema(std::string name) {
    GameInfoData& info = GameScene::GameInfoData();
    info.GameName = ToString(info.GameType);
    info.GameThema = std::move(name);
}

void GameManager::SetupGameResultData(Picture scoreSprite) {
    const UserData& user = UserControl::UserData();
    GameResultData = {.playCount = user.miniGameData.GetPlayCount(GameScene::GameInfoData().GameIndex),
                      .ScoreSprite = scoreSprite};
    _giftBoxIndex = user.ContentSelectData.CheckTakeGiftItem();
}

// Each play moves one row on, and the last row then repeats: with 10 rows, play count 4 gives 4
// and 12 gives 9. An empty table gives 0 rather than -1.
int GameManager::LevelId(size_t rowCount) const {
    return std::max(0, std::min(GameResultData.playCount, static_cast<int>(rowCount) - 1));
}

void GameManager::StartOrTeach() { SetGameStatus(NeedsTutorial() ? GAME_STATUS::TUTORIAL : GAME_STATUS::START); }

Task GameManager::Countdown(Vec2 position) { return _dGameCountdown->CStart("narr_kitten_40", position); }

bool GameManager::IsCountingDown() const { return _dGameCountdown->Object()->IsActive(); }

bool GameManager::LoseLife() {
    _gameUI->OnHit();
    // True while a life is left: going from 2 to 1 gives true, from 1 to 0 false.
    return --_life > 0;
}

void GameManager::RegainLife() {
    _gameUI->OnFill();
    // Sets exactly one life, however many there were.
    _life = 1;
}

Task GameManager::CoverAndRelease(Tweens tweens) {
    co_await DSceneLoadManager::Instance()->CFadeIn({}, RESTART_FADE_SECONDS);
    // Killing the tweens waits until the screen is covered, so neither the fade nor the player's
    // view is disturbed.
    if (tweens == Tweens::Kill) Tween::KillAll();
    SoundManager::Instance()->StopAll();
    // Resets results and lives, so a game must set them up again before UncoverAndStart.
    Release();
    co_await Frames(RESTART_SETTLE_FRAMES);
}

Task GameManager::UncoverAndStart() {
    co_await DSceneLoadManager::Instance()->CFadeOut({}, RESTART_FADE_SECONDS);
    // Takes effect because the status is not START during a restart; otherwise the request would
    // be ignored.
    SetGameStatus(GAME_STATUS::START);
}

void GameManager::GameSuccessSave() {
    GameScene::GameInfoData().GameCompleted = true;
    RewardToy();
}

void GameManager::RewardToy() {
    GameInfoData& info = GameScene::GameInfoData();
    // Without a toy, RewardBoxIndex keeps its value, which is -1 after GameInfoData's Reset.
    if (const auto toy = UserControl::UserData().miniGameData.GameCompleted(info.GameIndex)) {
        info.RewardBoxIndex = toy->id;
    }
}

}  // namespace Tuvani::Velvetpaw
