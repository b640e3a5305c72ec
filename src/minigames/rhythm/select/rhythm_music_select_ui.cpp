/*
 * Runs the song choice as a carousel in which _indexList says which song sits in which place. A
 * turn rotates that list, then CAlbumMove has each track fetch the disc that now belongs to it,
 * waits out the slide and calls OnPlay, which shows the middle song's details and starts its
 * preview. Meanwhile _ismoving turns away further turns, except during the demonstration, which
 * _istutorial marks. The check button comes up after a delay or a tap on the middle disc, and
 * hands the song to RhythmGameManager.
 */
#include "minigames/rhythm/select/rhythm_music_select_ui.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/numbers.h"
#include "hud/base/ui_user_input.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/rhythm_game_manager.h"
#include "minigames/rhythm/rhythm_note_data.h"
#include "minigames/rhythm/select/rhythme_music_track.h"
#include "services/localize/localize_resource_manager.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int LONGEST_LARGE_TITLE = 13;
constexpr float SMALL_TITLE_SIZE = 30;

constexpr float HOLD_REPEAT = 0.25f;
constexpr float PREVIEW_FADE_SECONDS = 3;

constexpr float CHECK_DELAY = 4;
constexpr float CHECK_POP_SECONDS = 0.5f;
constexpr float CHECK_PULSE_SCALE = 1.2f;
constexpr float CHECK_PULSE_SECONDS = 0.25f;
// An even number of legs brings the yoyo back to where it began: 1, 1.2, 1, 1.2, 1, in one second.
constexpr int CHECK_PULSE_LEGS = 4;

constexpr float DEMO_DELAY = 1;
constexpr int DEMO_TURNS = 3;
constexpr float DEMO_QUICK_TURN = 0.1f;

// An index past the end of the table throws, so the table needs a song for each track.
const RhythmNoteContainer& Song(int index) {
    return GameData::Instance()->RhythmNoteDataContainer().RhythmNoteContainers.at(index);
}

std::string DifficultyWord(int difficulty) {
    switch (difficulty) {
        case 1: return "easy";
        case 2: return "normal";
        case 3: return "hard";
        default: return "";
    }
}

// With 0 1 2 3 4 the result is 1 2 3 4 0, so the middle place passes from song 2 to song 3;
// ShiftRight gives 4 0 1 2 3 and song 1.
std::vector<int> ShiftLeft(std::vector<int> list) {
    if (!list.empty()) std::ranges::rotate(list, list.begin() + 1);
    return list;
}

std::vector<int> ShiftRight(std::vector<int> list) {
    if (!list.empty()) std::ranges::rotate(list, list.end() - 1);
    return list;
}

// Counts code points by skipping UTF-8 continuation bytes, so an accented letter stored in two
// bytes counts once.
auto CountLetters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

REGISTER_COMPONENT(RhythmMusicSelectUI);

void RhythmMusicSelectUI::Describe(Fields& fields) {
    fields("tracks", _tracks)("centerBtn", _centerBtn)("checkBtn", _checkBtn)("selectParticle", _selectParticle);
    fields("leftBtn", _leftBtn)("rightBtn", _rightBtn)("leftInput", _leftInput)("rightInput", _rightInput);
    fields("timeText", _timeText)("title", _title)("difficultyImg", _difficultyImg)("difficultyText", _difficultyText);
    fields("audioSource", _audioSource)("fill", _fill)("handle", _handle)("start", _start)("end", _end);
}

void RhythmMusicSelectUI::Init() {
    Object()->SetActive(true);
    ShowClock();
    _disposable = Stream::Interval(this, 1, [this] { ShowClock(); });

    _indexList = DCommon::GetIndexList(static_cast<int>(_tracks.size()));
    for (const int i : _indexList) {
        _tracks[i]->Init(i);
        _tracks[i]->SetupImage(Song(i).albumjacket);
    }
    ChangeInfoUpdate();

    _centerBtn->onClick.Add(this, [this] { OnClickCenterAlbum(); });
    _checkBtn->onClick.Add(this, [this] { Completed(); });
    _checkBtn->SetEnabled(false);
    _checkBtn->Object()->SetLocalScale(0);

    // Without an earlier play the arrows stay unarmed until ITutorial has ended; otherwise they
    // work at once.
    if (UserControl::UserData().miniGameData.GetPlayCount(static_cast<int>(GAME_TYPE::rhythm)) > 0) {
        Extension::Play("narr_kitten_61");
        ButtonInit();
        Run(CAlbumMove());
    } else {
        Extension::Play("narr_kitten_60", {this, [] { Extension::Play("narr_kitten_61"); }});
        Run(ITutorial());
    }
}

void RhythmMusicSelectUI::Release() {
    HoldRelease();
    _disposable.Dispose();
    AudioStop();
    for (const auto& track : _tracks) track->Release();
    Object()->SetActive(false);
}

// Track i was given the cover of song i, so a song's number also finds the disc that carries it.
Ref<SceneObject> RhythmMusicSelectUI::GetAlbumJacket(int slot) const {
    return _tracks[_indexList[slot]]->albumjacket();
}

void RhythmMusicSelectUI::ShowClock() {
    const auto now = Time::LocalNow();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    // A twelve-hour clock: 15:05 shows as 03:05, and midnight as 12:00.
    _timeText->text = fmt::format("{:02}:{:02}", std::chrono::make12(time.hours()).count(), time.minutes().count());
}

void RhythmMusicSelectUI::ChangeInfoUpdate() {
    _noteContainer = Song(_indexList[RhythmeMusicTrack::MIDDLE]);
    const auto texts = LocalizeResourceManager::Instance();
    _title->text = texts->GetStringByKey(_noteContainer.title);
    if (CountLetters(_title->text) > LONGEST_LARGE_TITLE) _title->fontSize = SMALL_TITLE_SIZE;

    const std::string word = DifficultyWord(_noteContainer.difficulty);
    _difficultyImg->Object()->SetActive(!word.empty());
    if (!word.empty()) _difficultyImg->picture = GameArt::Named("level_" + word);
    _difficultyText->text = word.empty() ? "" : texts->GetStringByKey("rhythm_" + word);
    for (const auto& text : {_title, _difficultyText}) texts->AdaptFont(*text);
}

// Three turns left and three right bring the songs back to their first order. The turns to the
// right come every 0.1 seconds, faster than a slide, which works because _istutorial lifts the
// check in TurnTo. The flag also keeps AudioStop from ending this very task when a turn starts a
// preview.
Task RhythmMusicSelectUI::ITutorial() {
    co_await Seconds(DEMO_DELAY);
    _istutorial = true;
    for (int i = 0; i < DEMO_TURNS; ++i) {
        Left();
        co_await Seconds(RhythmeMusicTrack::TURN_SECONDS);
    }
    for (int i = 0; i < DEMO_TURNS; ++i) {
        Right();
        co_await Seconds(DEMO_QUICK_TURN);
    }
    _istutorial = false;
    ButtonInit();
    Run(CAlbumMove());
}

void RhythmMusicSelectUI::ButtonInit() {
    // An arrow fetches the song on its side.
    ArmArrow(_leftBtn, _leftInput, 1);
    ArmArrow(_rightBtn, _rightInput, -1);
    if (!_initCheckBtn) ShowCheckButton().SetDelay(CHECK_DELAY);
}

// Holding an arrow asks for a turn every 0.25 seconds, but a slide takes 0.5, so TurnTo drops the
// requests that come while _ismoving is set. A release ends the repeating before it asks for its
// own turn.
void RhythmMusicSelectUI::ArmArrow(Ref<Button> button, Ref<UIUserInput> input, int direction) {
    button->onClick.Add(this, [=, this] { Turn(direction); });
    input->onPress.Add(this, [=, this] { HoldOn(direction); });
    input->onCompleted.Add(this, [this] { HoldRelease(); });
    input->onRelease.Add(this, [=, this] {
        HoldRelease();
        Turn(direction);
    });
}

void RhythmMusicSelectUI::HoldOn(int direction) {
    HoldRelease();
    _holdDisable = Stream::Interval(this, HOLD_REPEAT, [=, this] { Turn(direction); });
}

void RhythmMusicSelectUI::Left() { TurnTo(ShiftLeft(_indexList)); }

void RhythmMusicSelectUI::Right() { TurnTo(ShiftRight(_indexList)); }

void RhythmMusicSelectUI::TurnTo(std::vector<int> indexList) {
    if (_ismoving && !_istutorial) return;
    Extension::Play("rhythm_1_music_choose");
    _indexList = std::move(indexList);
    Run(CAlbumMove());
}

// _indexList must already hold the new order, since CatchImage looks up its disc there. The wait
// matches the tracks' slide, and the middle disc takes no taps until it is over.
Task RhythmMusicSelectUI::CAlbumMove() {
    _centerBtn->SetEnabled(false);
    _ismoving = true;
    for (const auto& track : _tracks) track->CatchImage();
    co_await Seconds(RhythmeMusicTrack::TURN_SECONDS);
    _ismoving = false;
    _centerBtn->SetEnabled(true);
    OnPlay();
}

// The order matters: AudioStop ends the former preview loop, and ChangeInfoUpdate loads the middle
// song into _noteContainer, from which the clip is then taken.
void RhythmMusicSelectUI::OnPlay() {
    AudioStop();
    ChangeInfoUpdate();
    _audioSource->SetClip(_noteContainer.GetAudioClip());
    Run(CoPlay());
}

Task RhythmMusicSelectUI::CoPlay() {
    _audioSource->SetTime(_noteContainer.previewStartTime);
    _audioSource->Play();
    Tween::Volume(_audioSource, _noteContainer.GetSourceObjectVolume(), PREVIEW_FADE_SECONDS).From(0);
    // Runs until AudioStop ends it. Past the preview's end the clip jumps back to the preview's
    // start without a new fade-in, and the clamp keeps the handle between _start and _end.
    while (true) {
        const float start = _noteContainer.previewStartTime;
        const float end = _noteContainer.previewEndTime;
        if (_audioSource->Time() > end) _audioSource->SetTime(start);
        const float rate = std::clamp(DCommon::GetRatePercent(start, end, _audioSource->Time()), 0.0f, 1.0f);
        _fill->fillAmount = rate;
        _handle->SetPosition(_start->Position() + (_end->Position() - _start->Position()) * rate);
        co_await NextFrame();
    }
}

void RhythmMusicSelectUI::AudioStop() {
    _audioSource->Stop();
    // The old fade would otherwise go on changing the volume under the next song.
    Tween::Kill(_audioSource);
    if (!_istutorial) StopAllSteps();
}

void RhythmMusicSelectUI::OnClickCenterAlbum() {
    const Ref<SceneObject> check = _checkBtn->Object();
    // The first tap replaces the delayed pop-in with an immediate one. Later taps pulse the
    // button, but not while a tween still runs on it, so that a pulse does not start from a
    // half-grown size.
    if (!std::exchange(_initCheckBtn, true)) {
        Tween::Kill(check);
        ShowCheckButton();
    } else if (!Tween::IsTweening(check)) {
        Tween::Scale(check, CHECK_PULSE_SCALE, CHECK_PULSE_SECONDS).SetLoops(CHECK_PULSE_LEGS, LoopType::Yoyo);
    }
}

Tween RhythmMusicSelectUI::ShowCheckButton() {
    return Tween::Scale(_checkBtn->Object(), 1, CHECK_POP_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _initCheckBtn = true;
        _checkBtn->SetEnabled(true);
    });
}

void RhythmMusicSelectUI::Completed() {
    // A song without a clip or a valid chart leaves the button armed, so another can still be
    // chosen. After a valid choice the handlers go, and a second tap cannot select twice.
    if (!_noteContainer.GetAudioClip() || !RhythmNoteData::Load(_noteContainer.note)) return;
    _checkBtn->onClick.RemoveAll();
    Extension::Play("rhythm_1_music_select");
    Extension::Play("rhythm_1_particle");
    _selectParticle->SetActive(true);
    RhythmGameManager::instance()->SelectMusic(_noteContainer);
}

}  // namespace Tuvani::Velvetpaw
