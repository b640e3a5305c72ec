/*
 * Plays animations on a skeleton's tracks, singly or as chains written in one string, and reaches
 * its skins, slots and bones. The chain functions split the string into names, set the first on
 * track 0 and queue the rest behind it. The two that split at "@" also hand out a sequence made
 * for the skeleton, which can restart the chain by the clock, from the summed durations, and not
 * by a completion callback.
 */
#include "foundation/common/skeletons.h"

#include "engine/render/sprite.h"

namespace Zelva::DCommon {
namespace {

using Names = std::vector<std::string>;

// A repeating chain starts again a little early, which hides the rest at the end of its last animation.
constexpr float LOOP_RESTART = 0.86f;
constexpr float CHAIN_RESTART = 0.9f;

// Two separators in a row give an empty name between them, and an empty chain gives no names at
// all.
Names Split(std::string_view chain, char separator) {
    Names names;
    for (const auto name : std::views::split(chain, separator)) names.emplace_back(name.begin(), name.end());
    return names;
}

/// Gives the last entry.
TrackEntry PlayInARow(Skeleton sk, const Names& names, bool lastLoops = false) {
    TrackEntry entry;
    for (const std::string& name : names) {
        // Addresses are compared, not texts, so in "a-b-a" only the second a counts as the last,
        // and only the first one is set instead of queued.
        const bool loop = lastLoops && &name == &names.back();
        entry = &name == &names.front() ? sk->SetAnimation(0, name, loop) : sk->AddAnimation(0, name, loop);
    }
    return entry;
}

float TotalDuration(Skeleton sk, const Names& names) {
    float seconds = 0;
    for (const std::string& name : names) seconds += sk->AnimationDuration(name);
    return seconds;
}

}  // namespace

TrackEntry SetAnimation(Skeleton sk, int trackIdx, std::string_view animaitonName, bool loop, Action onCompleted) {
    return sk->SetAnimation(trackIdx, animaitonName, loop).OnComplete(onCompleted);
}

TrackEntry AddAnimation(Skeleton sk, int trackIdx, std::string_view animaitonName, bool loop, float delay) {
    return sk->AddAnimation(trackIdx, animaitonName, loop, delay);
}

TrackEntry ChangeAnimation(Skeleton sk, int trackIdx, std::string_view animationName, bool loop, Action onCompleted) {
    // `onCompleted` is not attached in this case.
    if (sk->AnimationName(trackIdx) == animationName) return {};
    return SetAnimation(sk, trackIdx, animationName, loop, onCompleted);
}

std::string GetCurrentAnimatioName(Skeleton sk, int trackindex) { return sk->AnimationName(trackindex); }

float GetAnimationDuration(Skeleton sk, std::string_view animationName) { return sk->AnimationDuration(animationName); }

float GetEventTime(Skeleton sk, std::string_view animationName, std::string_view eventName) {
    return sk->EventTime(animationName, eventName).value_or(-1);
}

void SetMix(Skeleton sk, std::string_view from, std::string_view to, float duration, bool with) {
    sk->SetMix(from, to, duration);
    if (with) sk->SetMix(to, from, duration);
}

void SetSkeletonAnimation(Skeleton sk, std::string_view ani, bool loop, bool first, Action callback) {
    const Names names = Split(ani, '-');
    const TrackEntry last = PlayInARow(sk, names, loop);
    // A single name has no later start to wait for, so its callback comes on completion even with
    // `first`.
    first&& names.size() > 1 ? last.OnStart(callback) : last.OnComplete(callback);
}

Sequence SetAnimationLoop(Skeleton sk, std::string_view aninames, bool loop, bool first) {
    const Names names = Split(aninames, '@');
    PlayInARow(sk, names);
    const Action again(sk, [=] { first ? sk->SetAnimation(0, names.at(0), true) : PlayInARow(sk, names); });
    // With a of 2 seconds and b of 3, the callback comes at 5 * 0.86 = 4.3 seconds; with `loop`
    // that is also the length of each round.
    return Sequence::Create(sk).InsertCallback(TotalDuration(sk, names) * LOOP_RESTART, again).SetLoops(loop ? -1 : 1);
}

Sequence SetChainAnimation(Skeleton sk, std::string_view aninames, bool loop) {
    const Names names = Split(aninames, '@');
    PlayInARow(sk, names);
    const Sequence sequence = Sequence::Create(sk);
    if (loop)
        return sequence.InsertCallback(TotalDuration(sk, names) * CHAIN_RESTART, sk, [=] { PlayInARow(sk, names); })
            .SetLoops(-1);
    // Without `loop` the track itself goes on with the first animation, and the sequence returned
    // is empty.
    sk->AddAnimation(0, names.at(0), true);
    return sequence;
}

void SetSkin(Skeleton sk, std::string_view skinName) {
    sk->SetSkin(skinName);
    // The pose comes after the skin, so that the slots take their attachments from the new one.
    sk->SetToSetupPose();
}

void SetRandomSkin(Skeleton sk) {
    Names skins(sk->SkinNames().begin(), sk->SkinNames().end());
    // "default" is never drawn, so the skeleton needs at least one other skin.
    std::erase(skins, "default");
    SetSkin(sk, skins.at(Random::Range(0, static_cast<int>(skins.size()))));
}

void SetSlot(Skeleton sk, std::string_view slotName, std::string_view attachmentName) {
    sk->SetAttachment(slotName, attachmentName);
}

Bone FindBone(Skeleton sk, std::string_view boneName) { return sk->FindBone(boneName); }

Slot FindSlot(Skeleton sk, std::string_view slotName) { return sk->FindSlot(slotName); }

Color GetSlotColor(Skeleton sk, std::string_view slotName) { return sk->FindSlot(slotName).GetColor(); }

void SetSlotColor(Skeleton sk, std::string_view slotName, Color color) { sk->FindSlot(slotName).SetColor(color); }

Vec2 GetGraphicSize(Skeleton sk) { return sk->SetupSize() / PIXELS_PER_UNIT; }

void ChangeSkeletonDataAsset(Skeleton sk, std::string_view path) { sk->SetData(path); }

void SorthingOrder(Ref<SkeletonAnimation> sk, int value) { sk->sortingOrder = value; }

int GetSortingOrder(Ref<SkeletonAnimation> sk) { return sk->sortingOrder; }

void SpriteZOrder(Ref<SceneObject> transform, int sortingOrder) {
    const auto number = [&](Ref<SceneObject> object) {
        // The count is shared by reference between the object and its children, and an object
        // without a sprite uses up no number: from 10, the parent gets 10, a bare first child none
        // and the second child 11.
        if (const auto sprite = object->GetComponent<Sprite>()) sprite->sortingOrder = sortingOrder++;
    };
    number(transform);
    std::ranges::for_each(transform->Children(), number);
}

Tween Fade(Skeleton sk, float start, float end, float duration) { return Tween::Fade(sk, end, duration).From(start); }

Tween Tween_SpineBlink(Skeleton sk, float startValue, float endValue, float duration, int count) {
    // 4 legs in 1 second take 0.25 each. An even count ends at startValue, an odd one at endValue;
    // `count` must be above 0, since it divides.
    return Fade(sk, startValue, endValue, duration / count).SetLoops(count, LoopType::Yoyo);
}

}  // namespace Zelva::DCommon
