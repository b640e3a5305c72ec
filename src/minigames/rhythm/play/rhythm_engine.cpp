/*
 * Plays a song and lays its notes as food plates on lanes, which scroll down to the guide line in
 * time with the music. Load must come before Init, which takes the clip from the loaded entry and
 * starts the frame loop. The loop acts only while the audio plays, so pausing the song freezes the
 * notes too. A miss pauses the song, drops the food and reports back; Continue rewinds and
 * restarts a little before the given note. CreateCoin scrolls a shower of coins down the same
 * lanes.
 */
#include "minigames/rhythm/play/rhythm_engine.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "foundation/common/skeletons.h"
#include "foundation/pool/object_pool_extensions.h"
#include "minigames/rhythm/play/rhythm_coin_item.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/play/rhythm_food_plate.h"
#include "minigames/rhythm/rhythm_game_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float MILLISECONDS = 1000;

constexpr float FLOOR_Y = -2.8f;
constexpr float DROP_SECONDS = 0.1f;
constexpr Vec2 CRUSH_LIFT{0, 0.25f};
/// The skin of the splat, by theme and kind of food.
constexpr int CRUSH_SKINS[][RhythmFoodItem::KINDS] = {{0, 1, 7, 6, 5}, {0, 1, 3, 5, 2}, {0, 2, 4, 2, 5}};

constexpr float REWIND_RUN_UP = 1;
constexpr float REWIND_RISE = 10;
constexpr float REWIND_SECONDS = 0.9f;

constexpr std::array COIN_LANES{1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 1};
constexpr float COIN_SPACING = 1.44f;
constexpr float COIN_SCALE = 0.85f;
constexpr float SHOWER_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(RhythmEngine);

void RhythmEngine::Describe(Fields& fields) {
    fields("instancefoodplate", _instancefoodplate)("coinItem", _coinItem)("crushedSk", _crushedSk);
    fields("spawnPivot", _spawnPivot)("points", _points)("guideLine", _guideLine);
    fields("audio", audio)("speed", speed)("offset", offset);
}

Task RhythmEngine::Load(RhythmNoteContainer entry) {
    RhythmNoteData = RhythmNoteData::Load(entry.note).value();  // the song choice lets no other song through
    // The entry is moved away here, so its note has to be read first.
    _rhythmNoteContainer = std::move(entry);
    co_await NextFrame();
}

void RhythmEngine::Init() {
    audio->SetClip(_rhythmNoteContainer.GetAudioClip());
    audio->volume = _rhythmNoteContainer.GetSourceObjectVolume();
    SetupObservable();
}

void RhythmEngine::Release() {
    _crushedSk->Host().Object()->SetActive(false);
    Stop();
    ListReset();
    // Coins are kept in no list, so they are found under the pivot.
    for (const auto& coin : _spawnPivot->GetComponentsInChildren<RhythmCoinItem>()) coin->Release();
    _disposable.Dispose();
}

void RhythmEngine::Play() { audio->Play(); }

void RhythmEngine::Pause() { audio->Pause(); }

void RhythmEngine::Stop() { audio->Stop(); }

void RhythmEngine::SetupObservable() {
    RefreshReset(0);
    _disposable.Dispose();
    _disposable = Stream::EveryUpdate(this, [this] {
        if (!audio->IsPlaying()) return;
        PlaceDueNote();
        Scroll();
    });
}

void RhythmEngine::PlaceDueNote() {
    if (_selectNoteIndex >= TotalNoteCount()) return;
    const NoteData& note = RhythmNoteData.noteList[_selectNoteIndex];
    // At most one note is placed a frame, and the first that is not yet due holds back those
    // behind it, so noteList has to be in order of time.
    if ((audio->Time() + offset) * MILLISECONDS <= note.time) return;
    AddFood(note);
    ++_selectNoteIndex;
}

void RhythmEngine::Scroll() { _spawnPivot->Translate({0, -speed * Time::Delta()}); }

// A note is placed offset seconds early and offset * speed above the guide line. With an offset of
// 2 and a speed of 3, a note at 5000 ms appears once the song passes 3 s, 6 units up, and arrives
// at about 5 s. Lane 1 has x 0, and lanes 0 and 2 lie to either side.
Vec2 RhythmEngine::GetPointVector(int line) const {
    return {static_cast<float>(line - 1) * LANE_WIDTH, _guideLine->Position().y + offset * speed};
}

void RhythmEngine::AddFood(const NoteData& note) {
    const auto plate = Spawn(_instancefoodplate, _points[note.line]);
    plate->Object()->SetPosition(GetPointVector(note.line));
    plate->Init(note, _selectNoteIndex);
    _rhythmeFoodPlateList.push_back(plate);
}

void RhythmEngine::ListReset() {
    for (const auto& plate : std::exchange(_rhythmeFoodPlateList, {})) plate->Release();
}

void RhythmEngine::MissFood(Ref<RhythmFoodItem> item, Action onCompleted) {
    Pause();
    Extension::Play("rhythm_2_drop_snack");
    item->Plate()->PlateToggle(false);
    Tween::MoveY(item->Object(), FLOOR_Y, DROP_SECONDS).SetEase(Ease::Linear).OnComplete(this, [=, this] {
        item->Object()->SetActive(false);
        CreateCrush(item);
        for (const auto& plate : _rhythmeFoodPlateList) plate->ItemBlink();
        onCompleted();
    });
}

void RhythmEngine::CreateCrush(Ref<RhythmFoodItem> item) {
    const Ref<SceneObject> splat = _crushedSk->Host().Object();
    splat->SetPosition(item->Object()->Position() + CRUSH_LIFT);
    splat->SetActive(true);
    // Theme 0 and ItemIndex 3 give skin 6; the index must stay below KINDS.
    DCommon::SetSkin(
        _crushedSk,
        std::to_string(CRUSH_SKINS[static_cast<int>(RhythmGameManager::instance()->Thema)][item->ItemIndex()]));
    DCommon::SetAnimation(_crushedSk, 0, "crushed", false);
}

void RhythmEngine::Continue(Ref<RhythmFoodPlate> plate, float delay) { Continue(plate->NoteIndex(), delay); }

void RhythmEngine::Continue(int noteIndex, float delay) {
    RefreshReset(noteIndex);
    const float noteTime = RhythmNoteData.noteList.at(noteIndex).time / MILLISECONDS;
    // For a note at 12000 ms and an offset of 2, the song restarts at 12 - 2 - 1 = 9 s, one second
    // before that note is due to be placed. Near the start of the song the result is held at 0.
    const float rewindTime = std::max(0.0f, noteTime - offset - REWIND_RUN_UP);
    Tween::LocalMoveY(_spawnPivot, REWIND_RISE, REWIND_SECONDS)
        .SetRelative()
        .SetDelay(delay)
        .OnStart(this,
                 [this] {
                     Extension::Play("rhythm_2_music_rewind");
                     _crushedSk->Host().Object()->SetActive(false);
                 })
        .OnComplete(this, [=, this] {
            ListReset();
            RefreshReset(noteIndex);
            Stop();
            audio->SetTime(rewindTime);
            Play();
            RhythmGameManager::instance()->ContinuePlay();
        });
}

Task RhythmEngine::CreateCoin() {
    // With the audio stopped the frame loop does nothing, so the Scroll below is the only one;
    // otherwise the coins would fall at twice the speed.
    Stop();
    float height = 0;
    // The 16 coins are stacked 1.44 apart, which puts the last 15 * 1.44 = 21.6 above the first.
    for (const int lane : COIN_LANES) {
        const auto coin = Spawn(_coinItem, _points[lane]);
        coin->Object()->SetPosition(GetPointVector(lane) + Vec2(0, height));
        coin->Object()->SetLocalScale(COIN_SCALE);
        coin->Init();
        height += COIN_SPACING;
    }
    for (float elapsed = 0; elapsed <= SHOWER_SECONDS; elapsed += Time::Delta()) {
        Scroll();
        co_await NextFrame();
    }
}

}  // namespace Tuvani::Velvetpaw
