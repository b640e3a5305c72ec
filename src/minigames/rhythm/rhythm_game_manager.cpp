/*
 * Leads a round from the chosen song to the shower of coins. SelectMusic runs GameReady, which
 * loads the song and hands over to the tutorial or the start; GameStart counts down, starts the
 * engine and watches for the song's end. Meanwhile food and cat report to EatFood, MissFood and
 * EatCoin, which keep the counts of cleared notes, misses and coins. A lost life or a new audio
 * device stops the song and winds it back to a note through RhythmEngine->Continue.
 */
#include "minigames/rhythm/rhythm_game_manager.h"

#include "data/d_game_key_bundle.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "foundation/common/tween_presets.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/play/rhythm_food_plate.h"
#include "minigames/rhythm/play/rhythm_player_controller.h"
#include "minigames/rhythm/rhythm_bg.h"
#include "minigames/rhythm/rhythm_tutorial.h"
#include "minigames/rhythm/rhythm_ui.h"
#include "minigames/rhythm/select/rhythm_music_select_ui.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float FADE_SECONDS = 1;

constexpr int MISSES_PER_LIFE = 3;
constexpr float LONGEST_FORGIVEN_NOTE = 2 * NoteData::TICKS_PER_ITEM;
constexpr float REWIND_DELAY = 2;

constexpr float WON_BEFORE_THE_END = 1;
constexpr float PAUSE_BEFORE_COINS = 3;
constexpr float CHEER_SECONDS = 3.25f;
constexpr int COINS_PER_CHEER = 3;

constexpr int CUE_RESTART_FRAMES = 2;
constexpr float DEVICE_SETTLE_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(RhythmGameManager);

void RhythmGameManager::Describe(Fields& fields) {
    GameManager::Describe(fields);
    fields("RhythmEngine", RhythmEngine)("RhythmPlayerController", RhythmPlayerController)("tutorial", _tutorial);
    fields("RhythmUI", RhythmUI)("RhythmMusicSelectUI", RhythmMusicSelectUI)("RhythmBg", RhythmBg);
}

void RhythmGameManager::SetThema() { Thema = TakeThema<RhythmGameThema>(DGameKeyBundle::RhythmThemaIndex); }

void RhythmGameManager::Init() { RhythmMusicSelectUI->Init(); }

void RhythmGameManager::Release() {
    _clearNoteCount = 0;
    _lastForgivenNote.reset();
    RhythmEngine->Release();
    RhythmPlayerController->Release();
    RhythmUI->Release();
    RhythmMusicSelectUI->Release();
    _tutorial->Release();
    // Ends the watch on the song. The audio handler is not dropped here; OffAudioHandler does
    // that.
    _disposable.Dispose();
    GameManager::Release();
}

void RhythmGameManager::SelectMusic(const RhythmNoteContainer& entry) {
    // Kept for the whole round, because Cue builds its keys from the entry's clip index.
    _rhythmNoteContainer = entry;
    Run(GameReady());
}

std::string RhythmGameManager::Cue(std::string_view occasion) const {
    // Clip index 2 and "tuto" give "rhythm_music_02_tuto".
    return fmt::format("rhythm_music_0{}_{}", _rhythmNoteContainer.audioClipIndex, occasion);
}

Task RhythmGameManager::GameReady() {
    co_await RhythmEngine->Load(_rhythmNoteContainer);
    SetupGameResultData(GameArt::Named(fmt::format("popup_{}", Thema)));
    RhythmUI->Init();
    RhythmBg->Init();
    RhythmPlayerController->Init();
    co_await DSceneLoadManager::Instance()->CFadeIn({}, FADE_SECONDS);
    // The song selection goes between the two fades. The round's own parts were set up before
    // them.
    RhythmMusicSelectUI->Release();
    if (!NeedsTutorial()) RhythmUI->ShowInfo();
    co_await DSceneLoadManager::Instance()->CFadeOut({}, FADE_SECONDS);
    StartOrTeach();
    OnAudioHandler();
}

Task RhythmGameManager::GameTutorial() {
    Extension::Play(Cue("tuto"));
    co_await _tutorial->CoPlay();
    Extension::Stop(Cue("tuto"));
    SetGameStatus(GAME_STATUS::RESTART);
}

Task RhythmGameManager::GameRestart() {
    // The song is not loaded again; the engine keeps it, and GameStart calls its Init.
    co_await CoverAndRelease();
    RhythmPlayerController->Init();
    RhythmUI->Init();
    RhythmUI->ShowInfo();
    co_await UncoverAndStart();
}

Task RhythmGameManager::GameStart() {
    // The cat can't be dragged during the countdown and the voice. Continue below gives back touch
    // and mouth together.
    RhythmPlayerController->SetUserInputActive(false);
    RhythmPlayerController->Animation_Ready();
    RhythmUI->ShowInfo();
    Extension::Play("rhythm_2_ready");
    co_await Countdown();
    co_await Extension::PlayAndWait("narr_kitten_63");
    RhythmPlayerController->Continue();
    RhythmEngine->Init();
    RhythmEngine->Play();
    RhythmUI->ShowGauge();
    SetGameStatus(GAME_STATUS::PLAY);
    // The watch comes after Init has made the song ready from the top. An old time near the end
    // would win the round at once.
    WatchForSongEnd();
}

void RhythmGameManager::WatchForSongEnd() {
    const auto isOver = [audio = RhythmEngine->audio] {
        // A clip of 90 seconds is won just past 89. Without a clip there is no win.
        return audio->Clip() && audio->Time() > audio->Clip().Length() - WON_BEFORE_THE_END;
    };
    const auto win = [this] {
        _isSongOver = true;
        // Missed notes can leave the count short, so the gauge is filled up for the win. The count
        // itself stays.
        if (_clearNoteCount < RhythmEngine->TotalNoteCount()) RhythmUI->SetValue(RhythmEngine->TotalNoteCount());
        SetGameStatus(GAME_STATUS::SUCCESS);
    };
    _disposable.Dispose();
    _disposable = Stream::Poll(Moment::Update, {this, win}, isOver, /*once=*/true);
}

Task RhythmGameManager::GameCompleted() {
    co_await Seconds(PAUSE_BEFORE_COINS);
    // The status is PLAY again during the shower, and _isSongOver keeps a change of audio device
    // from rewinding the song then.
    WriteStatus(GAME_STATUS::PLAY);
    RhythmPlayerController->CoinMode();
    co_await RhythmEngine->CreateCoin();
    WriteStatus(GAME_STATUS::SUCCESS);
    // Saved after the shower, when GameResultData already holds the coins.
    GameSuccessSave();
    RhythmPlayerController->Completed();
    DEffectManager::Instance()->PlayInatantiate("rhythm/07_full_pop", "rhythm_3_particle");
    co_await Seconds(CHEER_SECONDS);
    co_await GameManager::GameCompleted();
}

void RhythmGameManager::EatFood() {
    GameResultData.ADDScore();
    RhythmUI->SetValue(++_clearNoteCount);
}

void RhythmGameManager::EatCoin() {
    GameResultData.ADDCoin();
    const int coins = GameResultData.coin;
    // Every third coin cheers, with two voices in turn: coin 3 plays "02", coin 6 plays "01".
    if (coins % COINS_PER_CHEER == 0) Extension::Play(fmt::format("rhythm_3_cat_coin_get_0{}", coins % 2 + 1));
}

void RhythmGameManager::MissFood(Ref<RhythmFoodItem> item) {
    // Misses 1 and 2 are forgiven, and the third goes to PunishMiss, which starts the count again.
    // The status NONE, written there, keeps a second life from being taken while the first loss is
    // played out.
    if (++_missCount < MISSES_PER_LIFE) {
        ForgiveMiss(item);
    } else if (GAMESTATUS() != GAME_STATUS::NONE) {
        PunishMiss(item);
    }
}

void RhythmGameManager::ForgiveMiss(Ref<RhythmFoodItem> item) {
    // Taken before Dispose, which clears the piece's plate.
    const auto plate = item->Plate();
    // A note up to two items long counts as cleared though it was missed, once for each plate in a
    // row. The gauge isn't touched: if 7 becomes 8 here, the next eaten note shows 9.
    if (plate->NoteData().length <= LONGEST_FORGIVEN_NOTE && _lastForgivenNote != plate->NoteIndex()) {
        _lastForgivenNote = plate->NoteIndex();
        ++_clearNoteCount;
    }
    RhythmPlayerController->OnMissParticle();
    item->Dispose();
}

void RhythmGameManager::PunishMiss(Ref<RhythmFoodItem> item) {
    WriteStatus(GAME_STATUS::NONE);
    _missCount = 0;
    // Kept in a field because it is needed after this call: by the rewind, and by
    // GameContinueAfterADS once the popup is answered.
    _lastMissNote = item->Plate()->NoteIndex();
    const Action rewind{this, [this] { RhythmEngine->Continue(_lastMissNote, REWIND_DELAY); }};
    const Action stop{this, [this] { SetGameStatus(GAME_STATUS::STOP); }};
    // LoseLife decides how the fall of the food ends, with a rewind to the missed note or with
    // STOP.
    RhythmEngine->MissFood(item, LoseLife() ? rewind : stop);
    RhythmPlayerController->MissFood();
}

void RhythmGameManager::ContinuePlay() {
    SetGameStatus(GAME_STATUS::PLAY);
    RhythmPlayerController->Continue();
}

void RhythmGameManager::GameStop() {
    Extension::Play(Cue("popup"));
    GameManager::GameStop();
}

Task RhythmGameManager::GameContinueAfterADS() {
    Extension::Stop(Cue("popup"));
    RegainLife();
    RhythmEngine->Continue(_lastMissNote, 0);
    // Forgotten so that the same note, now played again, can be forgiven and counted anew.
    _lastForgivenNote.reset();
    _missCount = 0;
    co_await NextFrame();
}

void RhythmGameManager::GameQuit() {
    RhythmPlayerController->Animation_Fail();
    RhythmEngine->Fail();
}

void RhythmGameManager::OnAudioHandler() {
    // The old subscription goes first, so calling this twice doesn't handle one device change
    // twice.
    OffAudioHandler();
    _audioHandler = Audio::OnDeviceChanged().Add(this, &RhythmGameManager::OnAudioConfigurationChangeHandler);
}

void RhythmGameManager::OnAudioConfigurationChangeHandler() {
    switch (GAMESTATUS()) {
        case GAME_STATUS::TUTORIAL: RestartCue(Cue("tuto")); break;
        case GAME_STATUS::STOP: RestartCue(Cue("popup")); break;
        case GAME_STATUS::PLAY: RewindToLastClearedNote(); break;
        default: break;
    }
}

void RhythmGameManager::RestartCue(const std::string& key) {
    SoundManager::Instance()->StopEffectByKey(key);
    // The key is captured by value, since the caller's string is a temporary that is gone two
    // frames later.
    Stream::AfterFrames(this, CUE_RESTART_FRAMES, [key] { Extension::Play(key); });
}

void RhythmGameManager::RewindToLastClearedNote() {
    // Nothing to do if a rewind is already waiting, the song is over or no note is left to go back
    // to.
    if (_gameRefreshData || _isSongOver || _clearNoteCount >= RhythmEngine->TotalNoteCount()) return;
    // The count serves as the index of the next note: 12 cleared notes give index 12, counted from
    // 0.
    _gameRefreshData = GameRefreshData{.noteIndex = _clearNoteCount};
    RhythmEngine->Stop();
    const auto rewind = [this] {
        RhythmEngine->Continue(_gameRefreshData->noteIndex, REWIND_DELAY);
        _gameRefreshData.reset();
    };
    // The data stays set through this wait, so further device changes in that second don't start
    // another rewind.
    DCommon::DelayCallback(DEVICE_SETTLE_SECONDS, {this, rewind});
}

}  // namespace Tuvani::Velvetpaw
