#pragma once

#include "data/tables/rhythm_note_data_container.h"
#include "minigames/frame/game_manager.h"

namespace Tuvani::Velvetpaw {

class RhythmBG;
class RhythmEngine;
class RhythmFoodItem;
class RhythmMusicSelectUI;
class RhythmPlayerController;
class RhythmTutorial;
class RhythmUI;

BOOST_DEFINE_ENUM_CLASS(RhythmGameThema, cake, icecream, tanghulu)

/// The rhythm game: food falls in time with a song. Every third miss costs a life, a song heard to its end is won, and
/// a shower of coins follows.
class RhythmGameManager : public GameManagerOf<RhythmGameManager> {
public:
    void Describe(Fields& fields) override;

    void SetThema() override;
    void Init() override;
    void Release() override;
    void GameQuit() override;

    void SelectMusic(const RhythmNoteContainer& entry);
    void MissFood(Ref<RhythmFoodItem> item);
    void EatFood();
    void EatCoin();
    /// The end of a rewind.
    void ContinuePlay();
    /// Whether a change of the audio device is followed. It ends with the manager.
    void OnAudioHandler();
    void OffAudioHandler() { _audioHandler.Dispose(); }

    RhythmGameThema Thema = RhythmGameThema::cake;
    Ref<Velvetpaw::RhythmEngine> RhythmEngine;
    Ref<Velvetpaw::RhythmPlayerController> RhythmPlayerController;
    Ref<Velvetpaw::RhythmUI> RhythmUI;
    Ref<Velvetpaw::RhythmMusicSelectUI> RhythmMusicSelectUI;
    Ref<RhythmBG> RhythmBg;

protected:
    Task GameStart() override;
    Task GameTutorial() override;
    Task GameContinueAfterADS() override;
    Task GameRestart() override;
    void GameStop() override;
    Task GameCompleted() override;

private:
    /// A rewind that waits for a new audio device to settle.
    struct GameRefreshData {
        int noteIndex = 0;
    };

    Task GameReady();
    void WatchForSongEnd();
    void ForgiveMiss(Ref<RhythmFoodItem> item);
    void PunishMiss(Ref<RhythmFoodItem> item);
    /// The key of the song's excerpt for the tutorial ("tuto") or the continue popup ("popup").
    std::string Cue(std::string_view occasion) const;

    void OnAudioConfigurationChangeHandler();
    void RestartCue(const std::string& key);
    void RewindToLastClearedNote();

    Ref<RhythmTutorial> _tutorial;

    RhythmNoteContainer _rhythmNoteContainer;
    int _clearNoteCount = 0;
    int _missCount = 0;                    ///< since the last lost life
    std::optional<int> _lastForgivenNote;  ///< so that a plate of two counts as cleared only once
    int _lastMissNote = 0;                 ///< where a continue goes on
    std::optional<GameRefreshData> _gameRefreshData;
    bool _isSongOver = false;
    Subscription _disposable;
    Subscription _audioHandler;
};

}  // namespace Tuvani::Velvetpaw
