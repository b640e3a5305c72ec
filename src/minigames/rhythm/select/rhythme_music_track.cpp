/*
 * Pulls the disc that now belongs to this place under its own object and slides it to the centre
 * of it. On arrival the middle place sets its disc spinning, and each place updates the mark on
 * the disc it holds.
 */
#include "minigames/rhythm/select/rhythme_music_track.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/frame/game_art.h"
#include "minigames/rhythm/select/rhythm_music_select_ui.h"

namespace Tuvani::Velvetpaw {
namespace {

/// A disc from further away has fallen off the other end, and does not slide.
constexpr float LONGEST_SLIDE = 5;
constexpr float SIDE_SCALE = 0.6f;
constexpr float SPIN_SECONDS = 8;

}  // namespace

REGISTER_COMPONENT(RhythmeMusicTrack);

void RhythmeMusicTrack::Describe(Fields& fields) {
    fields("rhythmMusicSelectUI", _rhythmMusicSelectUI)("target", _target)("albumjecket", _albumjecket);
}

void RhythmeMusicTrack::Release() {
    if (_catchImage) Tween::Kill(_catchImage);
    _catchImage = nullptr;
}

void RhythmeMusicTrack::SetupImage(Picture cover) { _albumjecket->picture = cover; }

void RhythmeMusicTrack::LateUpdate() {
    // Undoes the disc's spin for the mark, which is its descendant and would turn with it.
    if (_mark) _mark->Object()->SetRotation(0);
}

void RhythmeMusicTrack::CatchImage() {
    _catchImage = _rhythmMusicSelectUI->GetAlbumJacket(_index);
    _mark = _catchImage->Child(0)->Child(0)->GetComponent<Image>();
    MoveOn();
}

void RhythmeMusicTrack::MoveOn() {
    // Ends the endless spin or an unfinished slide left by the place the disc comes from.
    Tween::Kill(_catchImage);
    _catchImage->SetParent(Object());
    // This path returns without Arrive, so the disc keeps its scale and its mark.
    if (Distance(Object()->Position(), _catchImage->Position()) >= LONGEST_SLIDE) {
        _catchImage->SetLocalPosition({0, 0});
        return;
    }
    Tween::Scale(_catchImage, IsCenter() ? 1 : SIDE_SCALE, TURN_SECONDS);
    if (!IsCenter()) Tween::LocalRotate(_catchImage, 0, TURN_SECONDS);
    Tween::LocalMove(_catchImage, {0, 0}, TURN_SECONDS).OnComplete(this, [this] { Arrive(); });
}

void RhythmeMusicTrack::Arrive() {
    if (IsCenter()) Tween::Spin(_catchImage, -360, SPIN_SECONDS).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    MarkImageRefresh();
}

void RhythmeMusicTrack::MarkImageRefresh() {
    _mark->picture = GameArt::Named(IsCenter() ? "music_stop" : "music_play");
}

}  // namespace Tuvani::Velvetpaw
