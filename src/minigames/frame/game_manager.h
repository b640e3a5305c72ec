#pragma once

#include "foundation/singleton/singleton.h"
#include "minigames/frame/game_result_data.h"
#include "minigames/frame/game_scene.h"

namespace Zelva {
class DGameCountdown;
}

namespace Tuvani::Velvetpaw {

class GameUI;

/// Drives one mini game, and dies with its scene: the status with a step for each, the lives and the result.
/// A game derives from GameManagerOf. See docs/minigames.md.
class GameManager : public Singleton<GameManager> {
public:
    enum class GAME_STATUS { NONE, START, TUTORIAL, RESTART, CONTINUE, PLAY, STOP, QUIT, SUCCESS };

    static constexpr int LIVES = 3;
    static constexpr int THEMA_COUNT = 3;
    /// From an advert's end to the countdown.
    static constexpr float CONTINUE_PAUSE = 1;

    void Describe(Fields& fields) override;

    /// Stores the status and starts its step, unless it is the present one. SUCCESS first stops all other steps.
    void SetGameStatus(GAME_STATUS status);
    GAME_STATUS GAMESTATUS() const { return _status; }
    bool IsPlaying() const { return _status == GAME_STATUS::PLAY; }
    int Life() const { return _life; }
    /// The look of the box in which a win would bring a toy, or -1.
    int GiftBoxIndex() const { return _giftBoxIndex; }

    /// Before the cut scene.
    virtual void SetThema() {}
    /// After the cut scene, behind the white screen. The game panel is shown already.
    virtual void Init() {}
    /// At a restart and when the scene is left, but never before Init. An override ends with this one, which resets
    /// the result and the lives.
    virtual void Release();
    virtual void Dispose() {}
    /// The child leaves, perhaps before Init.
    virtual void Quit() {}
    virtual void GameQuit() {}

    /// The scene's way into Init and Release.
    void Open();
    void Close();
    /// Its way into Quit. Nothing can be won or lost afterwards, while the loading screen closes.
    void Leave();

    Velvetpaw::GameResultData GameResultData;

protected:
    virtual Task GameStart();
    virtual Task GameTutorial();
    /// One more life, a second's pause, the countdown, and PLAY.
    virtual Task GameContinueAfterADS();
    virtual Task GameRestart();
    /// The continue popup, after two seconds.
    virtual void GameStop();
    /// The result popup.
    virtual Task GameCompleted();

    /// Changes the status without running its step.
    void WriteStatus(GAME_STATUS status) { _status = status; }

    /// The theme stored under this key, whose name also goes into the GameInfoData with the game's.
    template <class Thema>
    static Thema ReadThema(const char* key) {
        const auto thema = static_cast<Thema>(StoredThemaIndex(key));
        NameThema(std::string(ToString(thema)));
        return thema;
    }
    /// The same for a game whose themes take turns at every visit.
    template <class Thema>
    static Thema TakeThema(const char* key) {
        const Thema thema = ReadThema<Thema>(key);
        StoreNextThema(key);
        return thema;
    }
    static void StoreNextThema(const char* key);

    /// Starts the result afresh, with the number of earlier wins.
    void SetupGameResultData(Picture scoreSprite);
    /// The game has never been won.
    bool NeedsTutorial() const { return GameResultData.playCount == 0; }
    /// The row of a level table for this play: one further with every win, and then the last for ever.
    int LevelId(size_t rowCount) const;
    /// TUTORIAL until the first win, and START from then on.
    void StartOrTeach();

    /// "Three, two, one, go!"
    Task Countdown(Vec2 position = {0, 0});
    bool IsCountingDown() const;

    /// Breaks a heart, and says whether a life is left. Setting STOP is for the caller.
    bool LoseLife();
    /// Refills the last heart.
    void RegainLife();

    /// The two halves of a restart, between which the game rebuilds itself. The first fades to white, stops the sounds,
    /// runs Release and lets a few frames pass; the second fades back and sets START.
    enum class Tweens { Keep, Kill };
    Task CoverAndRelease(Tweens tweens = Tweens::Keep);
    Task UncoverAndStart();

    /// Counts the win, and grants the toy that it earns.
    void GameSuccessSave();

    Ref<SceneObject> _gamePanel;
    Ref<DGameCountdown> _dGameCountdown;
    Ref<GameUI> _gameUI;

private:
    static int StoredThemaIndex(const char* key);
    static void NameThema(std::string name);
    void RewardToy();

    GAME_STATUS _status = GAME_STATUS::NONE;
    int _life = LIVES;
    int _giftBoxIndex = 0;
    bool _isOpen = false;
    bool _hasLeft = false;
};

using GAME_STATUS = GameManager::GAME_STATUS;

/// `class JumpGameManager : public GameManagerOf<JumpGameManager>` has `JumpGameManager::instance()`.
template <class Game>
class GameManagerOf : public GameManager {
public:
    /// Empty outside the game's scene.
    static Ref<Game> instance() { return Exist() ? Instance()->template GetComponent<Game>() : Ref<Game>(); }
};

}  // namespace Tuvani::Velvetpaw
