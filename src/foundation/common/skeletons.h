#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

/// Shortcuts over skeletons, in the world or in the UI.
namespace Zelva::DCommon {

using Skeleton = Ref<SkeletonPlayer>;

/// `onCompleted` comes at its end, or at the end of every loop.
TrackEntry SetAnimation(Skeleton sk, int trackIdx, std::string_view animaitonName, bool loop, Action onCompleted = {});
TrackEntry AddAnimation(Skeleton sk, int trackIdx, std::string_view animaitonName, bool loop, float delay = 0);
/// Does nothing, and gives an empty entry, when the track plays that animation already.
TrackEntry ChangeAnimation(Skeleton sk, int trackIdx, std::string_view animationName, bool loop,
                           Action onCompleted = {});
/// Empty when the track is.
std::string GetCurrentAnimatioName(Skeleton sk, int trackindex = 0);
float GetAnimationDuration(Skeleton sk, std::string_view animationName);
/// -1 when there is no such event.
float GetEventTime(Skeleton sk, std::string_view animationName, std::string_view eventName);
/// `with` sets the way back too.
void SetMix(Skeleton sk, std::string_view from, std::string_view to, float duration, bool with = false);

/// Plays "a-b-c" in a row; only the last may loop. `callback` comes as the last starts (`first`) or completes.
void SetSkeletonAnimation(Skeleton sk, std::string_view ani, bool loop, bool first, Action callback = {});
/// Plays "a@b", and shortly before its end either loops a (`first`) or plays it all again, for ever if `loop`.
Sequence SetAnimationLoop(Skeleton sk, std::string_view aninames, bool loop, bool first);
/// Plays "a@b" again and again, or once and then a for ever.
Sequence SetChainAnimation(Skeleton sk, std::string_view aninames, bool loop);

/// Also undoes what SetSlot has done.
void SetSkin(Skeleton sk, std::string_view skinName);
void SetRandomSkin(Skeleton sk);
/// An empty name clears the slot.
void SetSlot(Skeleton sk, std::string_view slotName, std::string_view attachmentName);
Bone FindBone(Skeleton sk, std::string_view boneName);
Slot FindSlot(Skeleton sk, std::string_view slotName);
Color GetSlotColor(Skeleton sk, std::string_view slotName);
void SetSlotColor(Skeleton sk, std::string_view slotName, Color color);
/// The rest pose, in world units at scale 1.
Vec2 GetGraphicSize(Skeleton sk);
/// Nothing changes when there is no such skeleton.
void ChangeSkeletonDataAsset(Skeleton sk, std::string_view path);

void SorthingOrder(Ref<SkeletonAnimation> sk, int value);
int GetSortingOrder(Ref<SkeletonAnimation> sk);
/// Numbers the sprites of an object and of its children upwards from `sortingOrder`.
void SpriteZOrder(Ref<SceneObject> transform, int sortingOrder);

Tween Fade(Skeleton sk, float start, float end, float duration);
/// `count` legs of opacity, there and back, in `duration` together.
Tween Tween_SpineBlink(Skeleton sk, float startValue, float endValue, float duration, int count);

}  // namespace Zelva::DCommon
