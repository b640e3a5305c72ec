#pragma once

#include "data/tables/rhythm_note_data_container.h"
#include "minigames/rhythm/rhythm_note_data.h"

namespace engine {
class AudioSource;
class SkeletonPlayer;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class RhythmCoinItem;
class RhythmFoodItem;
class RhythmFoodPlate;

/// The conveyor: it plays the song, and lets each plate go so early that it reaches the guide line on its note.
class RhythmEngine : public Component {
public:
    static constexpr float LANE_WIDTH = 2;

    void Describe(Fields& fields) override;

    /// The song stays for every restart.
    Task Load(RhythmNoteContainer entry);
    /// Gets ready to play it from the top.
    void Init();
    void Release();

    void Play();
    void Pause();
    void Stop();

    int TotalNoteCount() const { return static_cast<int>(RhythmNoteData.noteList.size()); }
    const std::vector<Ref<RhythmFoodPlate>>& PlateList() const { return _rhythmeFoodPlateList; }
    void RemovePlate(Ref<RhythmFoodPlate> plate) { std::erase(_rhythmeFoodPlateList, plate); }
    /// Takes every plate off the screen.
    void ListReset();
    void Fail() { ListReset(); }
    /// Makes that note the next to be placed.
    void RefreshReset(int noteIndex) { _selectNoteIndex = noteIndex; }
    /// Where things start in that lane.
    Vec2 GetPointVector(int line) const;

    /// The music stops, and the food drops to the floor.
    void MissFood(Ref<RhythmFoodItem> item, Action onCompleted);
    /// Winds back to a second before that note set out, and plays on.
    void Continue(int noteIndex, float delay);
    void Continue(Ref<RhythmFoodPlate> plate, float delay);
    /// The shower of coins after a song.
    Task CreateCoin();

    Ref<AudioSource> audio;
    float speed = 3;      ///< units a second
    float offset = 2.2f;  ///< seconds from a plate's start to its arrival
    Velvetpaw::RhythmNoteData RhythmNoteData;

private:
    void SetupObservable();
    void PlaceDueNote();
    void Scroll();
    void AddFood(const NoteData& note);
    void CreateCrush(Ref<RhythmFoodItem> item);

    Ref<RhythmFoodPlate> _instancefoodplate;
    Ref<RhythmCoinItem> _coinItem;
    Ref<SceneObject> _spawnPivot;
    std::vector<Ref<SceneObject>> _points;  ///< the lanes, below the pivot
    Ref<SceneObject> _guideLine;
    Ref<SkeletonPlayer> _crushedSk;

    RhythmNoteContainer _rhythmNoteContainer;
    std::vector<Ref<RhythmFoodPlate>> _rhythmeFoodPlateList;
    int _selectNoteIndex = 0;
    Subscription _disposable;
};

}  // namespace Tuvani::Velvetpaw
