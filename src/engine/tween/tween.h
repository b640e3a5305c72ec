#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/smooth_damp.h"
#include "engine/tween/tween_handle.h"

namespace engine {

/// A value that changes over time. It runs from the moment it is made, also on an inactive object and across scene
/// loads, and ends quietly with its target. docs/engine/tweens.md has examples.
///
///     Tween::Scale(_lid, 0, 0.25f).SetEase(Ease::InBack).SetDelay(1).OnComplete(this, [this] { Open(); });
class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::Kill;
    using TweenSettings::TweenSettings;
    /// A sequence may be kept as a Tween.
    Tween(const TweenHandle& handle) { TweenHandle::operator=(handle); }
    Tween() = default;

    /// The value given is added to the start value.
    Tween SetRelative(bool relative = true) const;
    /// Runs from the value given, which applies at once, to the present one.
    Tween From() const;
    /// Starts from this value, which applies at once.
    Tween From(float start) const { return StartFrom(start); }
    Tween From(Vec2 start) const { return StartFrom(start); }
    Tween From(Color start) const { return StartFrom(start); }

    // The pose of a scene object, which is the target.

    static Tween Move(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween MoveX(Ref<SceneObject> object, float to, float seconds);
    static Tween MoveY(Ref<SceneObject> object, float to, float seconds);
    static Tween LocalMove(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds);
    static Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds);
    static Tween Scale(Ref<SceneObject> object, float to, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vec2 to, float seconds);
    static Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
    static Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
    /// These two take the shorter way round.
    static Tween Rotate(Ref<SceneObject> object, float toDegrees, float seconds);
    static Tween LocalRotate(Ref<SceneObject> object, float toDegrees, float seconds);
    /// Turns by any angle, also past a full turn.
    static Tween Spin(Ref<SceneObject> object, float byDegrees, float seconds);
    /// Hops to a place in a number of arcs. The default ease of jumps and shakes is Linear.
    static Tween Jump(Ref<SceneObject> object, Vec2 to, float height, int jumps, float seconds);
    static Tween LocalJump(Ref<SceneObject> object, Vec2 to, float height, int jumps, float seconds);
    /// Jolts round the local position, less and less, and ends on it. `vibrato` is jolts a second; each goes against
    /// the one before, give or take `randomness` degrees.
    static Tween Shake(Ref<SceneObject> object, float seconds, float strength, int vibrato = 10, float randomness = 90);
    /// From where it stands through the world points, in straight lines. Rotation is left alone.
    static Tween Path(Ref<SceneObject> object, std::vector<Vec2> points, float seconds);

    // A property of a component, which is the target: a Ref or `this`.

    /// The opacity of a sprite, a UI graphic, a canvas group or a skeleton.
    static Tween Fade(const auto& target, float to, float seconds) {
        if constexpr (requires { target->Alpha(); }) {
            return To(
                target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to, seconds);
        } else if constexpr (requires { target->alpha = to; }) {
            return To(
                target, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, to, seconds);
        } else {
            return To(
                target, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, to, seconds);
        }
    }
    /// The whole colour, opacity included.
    static Tween Tint(const auto& target, Color to, float seconds) {
        return To(target, [target] { return target->color; }, [target](Color c) { target->color = c; }, to, seconds);
    }
    static Tween Fill(const auto& image, float to, float seconds) {
        return To(
            image, [image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; }, to, seconds);
    }
    static Tween OrthoSize(const auto& camera, float to, float seconds) {
        return To(
            camera, [camera] { return camera->orthographicSize; },
            [camera](float size) { camera->orthographicSize = size; }, to, seconds);
    }
    static Tween Volume(const auto& source, float to, float seconds) {
        return To(source, [source] { return source->volume; }, [source](float v) { source->volume = v; }, to, seconds);
    }
    static Tween MaterialFloat(const auto& renderer, std::string name, float to, float seconds) {
        return To(
            renderer, [renderer, name] { return renderer->material.GetFloat(name); },
            [renderer, name](float value) { renderer->material.SetFloat(name, value); }, to, seconds);
    }

    // A UI element, given as its object or as any of its components. The target is the object.

    static Tween AnchoredMove(Owner element, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Owner element, float to, float seconds);
    static Tween AnchoredMoveY(Owner element, float to, float seconds);
    static Tween AnchoredJump(Owner element, Vec2 to, float height, int jumps, float seconds);
    static Tween SizeDelta(Owner element, Vec2 to, float seconds);

    // Anything else. The owner is the target.

    static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(Owner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
    static Tween Value(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set);
    /// Reads the start value when it starts.
    static Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
    static Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
    static Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

    /// A call after some real time. It has no target: KillAll drops it, and so does the death of the action's owner.
    static Tween DelayedCall(float seconds, Action action);
    static Tween DelayedCall(const auto& owner, float seconds, auto call) {
        return DelayedCall(seconds, Action(owner, std::move(call)));
    }

    /// An object and each of its components are different targets. A tween inside a sequence is not found.
    static void Kill(Owner target);
    static bool IsTweening(Owner target);
    static void KillId(std::string_view id);
    static void KillAll();

private:
    Tween StartFrom(detail::TweenValue start) const;
};

/// Tweens, pauses and calls on one time line. It runs from the moment it is made, and ends quietly with its owner,
/// which is also its target. Its loops restart or yoyo.
///
///     Sequence::Create(this).Append(Tween::Scale(_star, 1, 0.5f)).Join(Tween::Fade(_glow, 0, 0.5f)).SetLoops(-1);
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    static Sequence Create(Owner owner);

    /// A tween or a sequence, newly made and not endless, after all that is there.
    Sequence Append(const TweenHandle& tween) const;
    /// Together with what was appended last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float time, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;

    Sequence AppendCallback(const auto& owner, auto call) const {
        return AppendCallback(Action(owner, std::move(call)));
    }
    Sequence InsertCallback(float time, const auto& owner, auto call) const {
        return InsertCallback(time, Action(owner, std::move(call)));
    }
};

}  // namespace engine
