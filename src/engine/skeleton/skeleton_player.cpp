/*
 * Runs a skeleton for its host component: loads the data, plays animations on numbered tracks, and
 * turns the resulting pose into bounds and draw calls. LoadSkeleton applies the authored fields,
 * and JoinFrameLoop adds the player to a list that a frame hook advances. Advancing moves the
 * tracks and marks the pose stale; drawing or asking for bounds then works it out once, through
 * the shared SkeletonState. Whatever changes the skin, setup or tracks must therefore clear
 * `posed`, while flip and alpha are applied outside the pose and need no such step.
 */
#include "engine/skeleton/skeleton_player.h"

#include "engine/core/frame.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_state.h"

namespace engine {
namespace {

constexpr int NONE = SkeletonData::NONE;
/// Each skeleton's clock starts this much after the last one's, so that a crowd does not blink as one.
constexpr double CLOCK_STAGGER = 1.37;

struct Players {
    struct Member {
        Ref<Component> host;
        // Valid only while `host` is, since the player is part of the same object.
        SkeletonPlayer* player;
    };
    std::vector<Member> members;
    int joined = 0;
};

void AdvancePlayers() {
    auto& members = PerRun<Players>().members;
    // Goes first, so that players whose host is gone leave the list.
    std::erase_if(members, [](const auto& member) { return !member.host; });
    for (size_t index = 0; index < members.size(); ++index) {  // callbacks may add to the list
        // This is a copy, because a callback that adds a member may move the vector's storage. The
        // size is read anew each time, so members added now are advanced in this same pass.
        const auto [host, player] = members[index];
        // The host is tested again because an earlier player's callback may have destroyed it
        // since the erase.
        if (host && host->IsActiveAndEnabled()) player->Advance(Time::Delta());
    }
}

const FrameHook hook(Phase::Skeletons, AdvancePlayers);

Rect BoundsOf(const Pose& pose, const Affine& space) {
    // Starts without a value rather than with an empty rectangle, which would pull the origin into
    // the bounds. Only a pose with no pieces gives a rectangle of no size at the origin.
    std::optional<Rect> bounds;
    for (const Pose::Piece& piece : pose.Pieces()) {
        const Rect rect = space * piece.matrix * piece.look->GetPicture().Bounds();
        bounds = bounds ? bounds->Union(rect) : rect;
    }
    return bounds.value_or(Rect{space.origin, space.origin});
}

}  // namespace

SkeletonPlayer::SkeletonPlayer(Component& host, float unit)
    : _host(host), _unit(unit), _state(std::make_unique<SkeletonState>()) {}

SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::DescribeSkeleton(Fields& fields) {
    fields("data", _dataName)("skin", _initialSkin)("animation", _initialAnimation)("loop", _initialLoop);
    fields("flipX", initialFlipX)("timeScale", timeScale)("alpha", _initialAlpha)("attachments", _initialAttachments);
}

void SkeletonPlayer::LoadSkeleton() {
    if (!_dataName.empty() && !UseData(_dataName)) Log::Error("there is no skeleton \"{}\"", _dataName);
    Restart(Missing::Report);
}

void SkeletonPlayer::JoinFrameLoop() {
    Players& players = PerRun<Players>();
    players.members.push_back({&_host, this});
    // The first player starts at 0, the second at 1.37 and the third at 2.74. The count never goes
    // down, so a later player does not reuse an offset.
    _state->clock = CLOCK_STAGGER * players.joined++;
}

const SkeletonData* SkeletonPlayer::Data() const { return _state->data.get(); }

bool SkeletonPlayer::SetData(std::string_view name) {
    if (!UseData(name)) return false;
    Initialize();
    return true;
}

bool SkeletonPlayer::UseData(std::string_view name) {
    auto data = SkeletonData::Find(name);
    if (!data) return false;
    // Find shares one object per name, so equal pointers mean the same skeleton. Mix times set by
    // code survive in that case.
    if (data == _state->data) return true;
    _dataName = data->name;
    // The keys are pointers to animations of the old data and mean nothing for the new one.
    _state->mixes.clear();
    _state->defaultMix = data->defaultMix;
    _state->data = std::move(data);
    ++_state->dataSerial;
    return true;
}

void SkeletonPlayer::Initialize() { Restart(Missing::Skip); }

void SkeletonPlayer::Restart(Missing missing) {
    _flipX = initialFlipX;
    _alpha = _initialAlpha;
    _state->skin = 0;
    // Tracks are cleared even when there is no data. The setup pose must come before the
    // attachments below, because it rebuilds the whole setup and would undo them.
    ClearTracks();
    if (!Data()) return;
    SetToSetupPose();

    const bool report = missing == Missing::Report;
    // With Report, the setter is called regardless and logs a missing name itself. With Skip, the
    // name is looked up first, so a missing one passes in silence.
    if (!_initialSkin.empty() && (report || Data()->FindSkin(_initialSkin) != NONE)) SetSkin(_initialSkin);
    if (!_initialAnimation.empty() && (report || HasAnimation(_initialAnimation))) {
        SetAnimation(0, _initialAnimation, _initialLoop);
    }
    for (const auto& [slot, attachment] : _initialAttachments) {
        // An empty attachment name counts as known, since it clears the slot.
        const bool known = FindSlot(slot) && (attachment.empty() || Data()->FindAttachment(attachment) != NONE);
        if (report || known) SetAttachment(slot, attachment);
    }
}

void SkeletonPlayer::ReportMissing(std::string_view kind, std::string_view name) const {
    Log::Error("the skeleton \"{}\" of {} has no {} \"{}\"", _dataName, _host.Object()->Path(), kind, name);
}

const Animation* SkeletonPlayer::RequireAnimation(std::string_view name) const {
    const Animation* animation = Data() ? Data()->FindAnimation(name) : nullptr;
    if (!animation) ReportMissing("animation", name);
    return animation;
}

Track::Entry SkeletonPlayer::MakeEntry(const Playback* before, const Animation* animation, bool loop) const {
    // SetMix stores only pairs of two real animations, so coming from an empty track or the empty
    // animation gives the default mix.
    const auto mix = _state->mixes.find({before ? before->animation : nullptr, animation});
    auto entry = std::make_shared<Playback>();
    // Shares ownership of the data, so that the animation pointer outlives a swap to another
    // skeleton.
    entry->data = _state->data;
    entry->animation = animation;
    entry->loop = loop;
    entry->mixDuration = mix == _state->mixes.end() ? _state->defaultMix : mix->second;
    return entry;
}

TrackEntry SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = RequireAnimation(name);
    if (!animation) return {};
    Track& target = _state->ChangeTrack(track);
    // The mix time depends on what plays now, so the entry is made before Set replaces the current
    // one.
    target.Set(MakeEntry(target.Current().get(), animation, loop));
    return TrackEntry(target.Current());
}

TrackEntry SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = RequireAnimation(name);
    if (!animation) return {};
    Track& target = _state->ChangeTrack(track);
    // The entry before this one is the last in the queue, not necessarily the one that plays now.
    target.Add(MakeEntry(target.Last().get(), animation, loop), delay);
    return TrackEntry(target.Last());
}

TrackEntry SkeletonPlayer::SetEmptyAnimation(int track, float mixDuration) {
    // Without an animation, an entry's duration is its mix time. Track::Advance clears the track
    // once that has passed, unless something is queued.
    _state->ChangeTrack(track).Set(MakeEntry(nullptr, nullptr, false));
    return Current(track).SetMixDuration(mixDuration);
}

void SkeletonPlayer::ClearTrack(int track) { _state->ChangeTrack(track).Clear(); }

void SkeletonPlayer::ClearTracks() {
    for (int track = 0; track < std::ssize(_state->tracks); ++track) ClearTrack(track);
}

TrackEntry SkeletonPlayer::Current(int track) const {
    // Reads the tracks directly, because ChangeTrack would add missing ones and make the pose
    // stale.
    return track < std::ssize(_state->tracks) ? TrackEntry(_state->tracks.at(track).Current()) : TrackEntry();
}

bool SkeletonPlayer::HasAnimation(std::string_view name) const { return Data() && Data()->FindAnimation(name); }

float SkeletonPlayer::AnimationDuration(std::string_view name) const {
    const Animation* animation = RequireAnimation(name);
    return animation ? animation->duration : 0;
}

std::optional<float> SkeletonPlayer::EventTime(std::string_view animation, std::string_view event) const {
    const Animation* found = RequireAnimation(animation);
    if (!found) return std::nullopt;
    const auto cue = std::ranges::find(found->events, event, &Animation::Cue::name);
    return cue == found->events.end() ? std::nullopt : std::optional(cue->time);
}

float SkeletonPlayer::DefaultMix() const { return _state->defaultMix; }

// Entries take their mix time when they are made, so those already playing or queued keep theirs.
void SkeletonPlayer::SetDefaultMix(float seconds) { _state->defaultMix = seconds; }

void SkeletonPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
    // Both names are looked up before the test, so each missing one is logged.
    const std::pair pair{RequireAnimation(from), RequireAnimation(to)};
    if (pair.first && pair.second) _state->mixes[pair] = seconds;
}

std::span<const std::string> SkeletonPlayer::SkinNames() const {
    return Data() ? Data()->skins : std::span<const std::string>();
}

std::string SkeletonPlayer::SkinName() const { return SkinNames().empty() ? "" : SkinNames()[_state->skin]; }

void SkeletonPlayer::SetSkin(std::string_view name) {
    const int skin = Data() ? Data()->FindSkin(name) : NONE;
    if (skin == NONE) return ReportMissing("skin", name);
    _state->skin = skin;
    _state->posed = false;
}

void SkeletonPlayer::SetToSetupPose() {
    if (Data()) _state->setup = PartSetup::AtRest(*Data());
    _state->posed = false;
}

void SkeletonPlayer::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int part = Data() ? Data()->FindPart(slot) : NONE;
    if (part == NONE) return ReportMissing("slot", slot);
    const int index = Data()->FindAttachment(attachment);
    // An empty name that is not found goes through as NONE, which leaves the slot without an
    // attachment.
    if (index == NONE && !attachment.empty()) return ReportMissing("attachment", attachment);
    _state->Change(part).attachment = index;
}

Ref<SkeletonPlayer> SkeletonPlayer::Self() const { return Owner(&_host).As<SkeletonPlayer>(); }

Bone SkeletonPlayer::FindBone(std::string_view name) const { return FindSlot(name).GetBone(); }

Slot SkeletonPlayer::FindSlot(std::string_view name) const {
    const int part = Data() ? Data()->FindPart(name) : NONE;
    return part == NONE ? Slot() : Slot(Self(), part);
}

// The flip negates x only: with a unit of 1, the point (3, 2) lands on (-3, 2).
Affine SkeletonPlayer::ToObject() const { return {{_flipX ? -_unit : _unit, 0}, {0, _unit}}; }

// CurrentPose dereferences the data, so it may be asked only when there is some.
Rect SkeletonPlayer::LocalBounds() const { return Data() ? BoundsOf(_state->CurrentPose(), ToObject()) : Rect{}; }

Rect SkeletonPlayer::WorldBounds() const { return _host.Object()->WorldMatrix() * LocalBounds(); }

Vec2 SkeletonPlayer::SetupSize() const {
    if (!Data()) return {};
    const std::vector<PartSetup> setup = PartSetup::AtRest(*Data());
    // A pose of its own, without tracks and at clock 0, keeps the live one untouched. The skin in
    // use still counts.
    Pose pose;
    pose.Begin(*Data(), setup);
    pose.Finish(_state->skin, 0);
    return BoundsOf(pose, {}).Size() * PIXELS_PER_UNIT;
}

void SkeletonPlayer::Advance(float seconds) {
    _state->clock += seconds * timeScale;
    // Callbacks may add tracks while this runs. The deque grows at its end without moving the
    // track that is being advanced.
    for (int track = 0; track < std::ssize(_state->tracks); ++track) {
        _state->ChangeTrack(track).Advance(seconds * timeScale);
    }
    // A callback may have asked for the pose halfway through, which marked it as current before
    // the tracks had finished moving.
    _state->posed = false;
}

void SkeletonPlayer::DrawSkeleton(DrawList& list, const Paint& paint) const {
    if (!Data()) return;
    const Affine toWorld = _host.Object()->WorldMatrix() * ToObject();
    // The alphas multiply: 0.5 in the paint and 0.5 here give 0.25.
    const Color tint = paint.color.WithAlpha(paint.color.a * _alpha);
    for (const Pose::Piece& piece : _state->CurrentPose().Pieces()) {
        list.Draw(piece.look->GetPicture(), toWorld * piece.matrix, {piece.color * tint, paint.blend, paint.material});
    }
}

}  // namespace engine
