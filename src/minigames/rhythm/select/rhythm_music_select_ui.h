#pragma once

#include "data/tables/rhythm_note_data_container.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class RhythmeMusicTrack;
class UIUserInput;

/// The choice of song: a carousel of five discs, of which the middle one spins and is heard.
class RhythmMusicSelectUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    /// The disc that belongs in that place now.
    Ref<SceneObject> GetAlbumJacket(int slot) const;
    /// The discs travel one place that way, unless they are moving.
    void Left();
    void Right();

private:
    void ShowClock();
    void ChangeInfoUpdate();
    /// Until the first win, the carousel shows what it can do.
    Task ITutorial();

    void ButtonInit();
    void ArmArrow(Ref<Button> button, Ref<UIUserInput> input, int direction);
    void HoldOn(int direction);
    void HoldRelease() { _holdDisable.Dispose(); }
    /// -1 is to the left.
    void Turn(int direction) { direction < 0 ? Left() : Right(); }
    void TurnTo(std::vector<int> indexList);
    Task CAlbumMove();

    void OnPlay();
    Task CoPlay();
    void AudioStop();

    void OnClickCenterAlbum();
    Tween ShowCheckButton();
    void Completed();

    std::vector<Ref<RhythmeMusicTrack>> _tracks;
    Ref<Button> _leftBtn, _rightBtn, _checkBtn, _centerBtn;
    Ref<UIUserInput> _leftInput, _rightInput;
    Ref<Text> _timeText, _title, _difficultyText;
    Ref<Image> _fill, _difficultyImg;
    Ref<SceneObject> _handle, _start, _end, _selectParticle;
    Ref<AudioSource> _audioSource;

    std::vector<int> _indexList;  ///< the song in each place
    RhythmNoteContainer _noteContainer;
    bool _ismoving = false;
    bool _istutorial = false;
    bool _initCheckBtn = false;
    Subscription _disposable;
    Subscription _holdDisable;
};

}  // namespace Tuvani::Velvetpaw
