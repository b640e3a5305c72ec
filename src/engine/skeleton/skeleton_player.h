#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class DrawList;
struct Animation;
struct Paint;
struct Playback;
struct SkeletonData;
struct SkeletonState;

/// A skeleton and its animation tracks: all that SkeletonAnimation and SkeletonGraphic share. Code that serves either
/// takes a `Ref<SkeletonPlayer>`. It works on inactive objects too, but only advances while active and enabled.
/// Naming an animation, skin, slot or attachment that the data lacks logs an error and changes nothing.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer();

    /// The component that this is: the way to its scene object, and the owner for its tweens.
    Component& Host() const { return _host; }

    /// Null until there is data.
    const SkeletonData* Data() const;
    const std::string& DataName() const { return _dataName; }
    /// Swaps the data and initializes. False, with nothing changed or logged, when there is no such skeleton.
    bool SetData(std::string_view name);
    /// Starts afresh from the authored skin, animation, attachments and alpha, and `initialFlipX`. Mix times stay.
    void Initialize();

    /// Replaces what the track plays, and its queue.
    TrackEntry SetAnimation(int track, std::string_view name, bool loop);
    /// Queues it. A delay of 0 or less counts from the end of the entry before it (or of that one's present loop),
    /// and a positive one from that entry's start.
    TrackEntry AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Fades to the rest pose, and then leaves the track empty.
    TrackEntry SetEmptyAnimation(int track, float mixDuration = 0);
    void ClearTrack(int track);
    void ClearTracks();
    /// False on an empty track. A one-shot that has ended stays current.
    TrackEntry Current(int track = 0) const;
    /// Empty on an empty track.
    std::string AnimationName(int track = 0) const { return Current(track).AnimationName(); }

    bool HasAnimation(std::string_view name) const;
    float AnimationDuration(std::string_view name) const;
    /// When the first event of that name comes.
    std::optional<float> EventTime(std::string_view animation, std::string_view event) const;

    /// Cross-fade times, in seconds.
    float DefaultMix() const;
    void SetDefaultMix(float seconds);
    void SetMix(std::string_view from, std::string_view to, float seconds);

    std::span<const std::string> SkinNames() const;
    std::string SkinName() const;
    void SetSkin(std::string_view name);
    /// Undoes the attachments, slot colours and bone scales that code has set.
    void SetToSetupPose();
    /// An empty attachment name clears the slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// False, and no error, when there is none.
    Bone FindBone(std::string_view name) const;
    Slot FindSlot(std::string_view name) const;

    /// Mirrored, a cat faces right.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// The length of 100 design pixels in the scene object's own space.
    float Unit() const { return _unit; }
    /// Round all that shows now, in the scene object's own space.
    Rect LocalBounds() const;
    Rect WorldBounds() const;
    /// The size of the rest pose, in design pixels.
    Vec2 SetupSize() const;

    /// Moves the tracks on and runs their callbacks. The engine calls it once a frame.
    void Advance(float seconds);

    bool initialFlipX = false;
    float timeScale = 1;

protected:
    SkeletonPlayer(Component& host, float unit);

    void DescribeSkeleton(Fields& fields);
    /// Loads what the fields name, and logs whatever of it is missing.
    void LoadSkeleton();
    void JoinFrameLoop();
    void DrawSkeleton(DrawList& list, const Paint& paint) const;

private:
    friend class PartHandle;
    friend class Bone;
    friend class Slot;

    /// Whether authored names that the data lacks are errors: they are not once code has swapped the data.
    enum class Missing { Report, Skip };

    bool UseData(std::string_view name);
    void Restart(Missing missing);
    Affine ToObject() const;
    Ref<SkeletonPlayer> Self() const;
    void ReportMissing(std::string_view kind, std::string_view name) const;
    const Animation* RequireAnimation(std::string_view name) const;
    std::shared_ptr<Playback> MakeEntry(const Playback* before, const Animation* animation, bool loop) const;

    Component& _host;
    float _unit;
    std::unique_ptr<SkeletonState> _state;
    bool _flipX = false;
    float _alpha = 1;

    std::string _dataName;
    std::string _initialSkin;
    std::string _initialAnimation;
    bool _initialLoop = true;
    float _initialAlpha = 1;
    std::map<std::string, std::string> _initialAttachments;
};

}  // namespace engine
