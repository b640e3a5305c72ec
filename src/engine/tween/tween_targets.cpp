// The kinds of tween: what each reads and writes.
#include "engine/core/random.h"
#include "engine/tween/polyline.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using detail::TweenValue;
using detail::ValueTween;
using State = std::shared_ptr<ValueTween>;

// Indices into a Vec2, passed to OneAxis as the component to change.
constexpr int X = 0;
constexpr int Y = 1;

/// A pair of numbers that belongs to a scene object.
struct Property {
    // Plain function pointers suffice because the accessors below capture nothing, and this lets
    // each Property be a constexpr constant.
    Vec2 (*get)(SceneObject&);
    void (*set)(SceneObject&, Vec2);
};

constexpr Property POSITION{[](SceneObject& object) { return object.Position(); },
                            [](SceneObject& object, Vec2 value) { object.SetPosition(value); }};
constexpr Property LOCAL_POSITION{[](SceneObject& object) { return object.LocalPosition(); },
                                  [](SceneObject& object, Vec2 value) { object.SetLocalPosition(value); }};
constexpr Property SCALE{[](SceneObject& object) { return object.LocalScale(); },
                         [](SceneObject& object, Vec2 value) { object.SetLocalScale(value); }};

// The object must have a RectTransform: the result is dereferenced without a test. So the anchored
// and size tweens are for UI elements.
RectTransform& RectOf(SceneObject& object) { return *object.GetComponent<RectTransform>(); }

constexpr Property ANCHORED_POSITION{
    [](SceneObject& object) { return RectOf(object).AnchoredPosition(); },
    [](SceneObject& object, Vec2 value) { RectOf(object).SetAnchoredPosition(value); }};
constexpr Property SIZE_DELTA{[](SceneObject& object) { return RectOf(object).SizeDelta(); },
                              [](SceneObject& object, Vec2 value) { RectOf(object).SetSizeDelta(value); }};

// An Owner may hold a component or an object. The component is tried first and gives its object;
// otherwise the owner is read as an object, which is null if it is neither.
Ref<SceneObject> ObjectOf(Owner element) {
    const Ref<Component> component = element.As<Component>();
    return component ? component->Object() : element.As<SceneObject>();
}

// Registers the tween and hands back the shared state, not a Tween, because Along and ShorterWay
// still have to set fields on it. Those fields are therefore set after StartTween has returned.
State Start(Owner target, ValueTween::Getter get, ValueTween::Setter set, TweenValue to, float seconds) {
    const auto tween = std::make_shared<ValueTween>(target, std::move(get), std::move(set), to, seconds);
    detail::StartTween(tween);
    return tween;
}

// The closures keep a reference to the property, not a copy, so it must outlive the tween. The
// constants above do; a local Property would not.
State BothAxes(Ref<SceneObject> object, const Property& property, Vec2 to, float seconds) {
    return Start(
        object, [object, &property] { return property.get(*object); },
        [object, &property](TweenValue value) { property.set(*object, value.AsVec2()); }, to, seconds);
}

// Each write reads the pair afresh and replaces one number, so MoveX and MoveY can run on one
// object together. With the object at (3, 5), a Y value of 8 writes (3, 8).
Tween OneAxis(Ref<SceneObject> object, const Property& property, int axis, float to, float seconds) {
    const auto set = [object, &property, axis](float value) {
        Vec2 both = property.get(*object);
        both[axis] = value;
        property.set(*object, both);
    };
    return Tween::To(object, [object, &property, axis] { return property.get(*object)[axis]; }, set, to, seconds);
}

// The route takes the start, the end and the progress and returns the value to write. Shake and
// Path ignore the end they are given.
Tween Along(State tween, ValueTween::Route route) {
    tween->route = std::move(route);
    return Tween(tween);
}

// Adds hops to the straight line between the ends. The hops share the progress equally, and linear
// ease gives them equal times; a count below 1 becomes 1.
Tween InArcs(State tween, float height, int jumps) {
    const auto route = [height, jumps = std::max(jumps, 1)](Vec2 from, Vec2 to, float progress) {
        // The place within the current hop, from 0 up to 1. The parabola 4 * arc * (1 - arc) is 0
        // at the ends and 1 in the middle: with 2 jumps, progress 0.25 gives arc 0.5 and the full
        // height, and progress 0.5 gives arc 0, a landing. At progress 1 the fraction is 0 again,
        // so the tween ends exactly on its target.
        const float arc = glm::fract(Clamp01(progress) * jumps);
        return glm::mix(from, to, progress) + Vec2{0, height * 4 * arc * (1 - arc)};
    };
    return Along(std::move(tween), route).SetEase(Ease::Linear);
}

Tween ShorterWay(State tween) {
    tween->isAngle = true;
    return Tween(tween);
}

/// Offsets that begin and end at zero.
std::vector<Vec2> Jolts(int count, float strength, float randomness) {
    // Gives count + 1 points, the resting place first. For count 4 and strength 8 their distances
    // from rest are 0, 8, 6, 4, 0.
    std::vector<Vec2> jolts{Vec2{}};
    float angle = Random::Range(0.0f, 360.0f);
    for (int left = count; left > 0; --left) {
        jolts.push_back(Rotated({strength * left / count, 0}, angle));
        // Half a turn, give or take the randomness, throws each jolt roughly to the other side of
        // the last one.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    // Replaces the weakest jolt, so that the shake ends at rest. With a count of 1 this would
    // leave no movement at all.
    jolts.back() = Vec2{};
    return jolts;
}

}  // namespace

Tween Tween::Move(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Tween(BothAxes(object, POSITION, to, seconds));
}

Tween Tween::MoveX(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, POSITION, X, to, seconds);
}

Tween Tween::MoveY(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, POSITION, Y, to, seconds);
}

Tween Tween::LocalMove(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Tween(BothAxes(object, LOCAL_POSITION, to, seconds));
}

Tween Tween::LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, LOCAL_POSITION, X, to, seconds);
}

Tween Tween::LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
    return OneAxis(object, LOCAL_POSITION, Y, to, seconds);
}

// One number scales both axes alike.
Tween Tween::Scale(Ref<SceneObject> object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

Tween Tween::Scale(Ref<SceneObject> object, Vec2 to, float seconds) {
    return Tween(BothAxes(object, SCALE, to, seconds));
}

Tween Tween::ScaleX(Ref<SceneObject> object, float to, float seconds) { return OneAxis(object, SCALE, X, to, seconds); }

Tween Tween::ScaleY(Ref<SceneObject> object, float to, float seconds) { return OneAxis(object, SCALE, Y, to, seconds); }

Tween Tween::Rotate(Ref<SceneObject> object, float toDegrees, float seconds) {
    return ShorterWay(Start(
        object, [object] { return object->Rotation(); }, [object](float degrees) { object->SetRotation(degrees); },
        toDegrees, seconds));
}

Tween Tween::LocalRotate(Ref<SceneObject> object, float toDegrees, float seconds) {
    return ShorterWay(Start(
        object, [object] { return object->LocalRotation(); },
        [object](float degrees) { object->SetLocalRotation(degrees); }, toDegrees, seconds));
}

// Relative, so the angle is added to the rotation at the start instead of being the rotation to
// reach.
Tween Tween::Spin(Ref<SceneObject> object, float byDegrees, float seconds) {
    return LocalRotate(object, byDegrees, seconds).SetRelative();
}

// The height is added to the world position's y, whereas LocalJump adds it in the parent's space.
Tween Tween::Jump(Ref<SceneObject> object, Vec2 to, float height, int jumps, float seconds) {
    return InArcs(BothAxes(object, POSITION, to, seconds), height, jumps);
}

Tween Tween::LocalJump(Ref<SceneObject> object, Vec2 to, float height, int jumps, float seconds) {
    return InArcs(BothAxes(object, LOCAL_POSITION, to, seconds), height, jumps);
}

// Shakes the local position, so an object whose parent moves meanwhile still goes along with it.
// The jolts are drawn once, when the tween is made.
Tween Tween::Shake(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness) {
    // Half a second at vibrato 10 gives 5 stretches between jolts. At least 2 are needed, since
    // the first and last points are both at rest.
    const int count = std::max(2, static_cast<int>(seconds * vibrato));
    const auto route = [count, jolts = Jolts(count, strength, randomness)](Vec2 rest, Vec2, float progress) {
        const float place = Clamp01(progress) * count;
        // At progress 1 the place equals count, which has no next point. Capping the index at
        // count - 1 makes the blend 1 instead, and so lands on the final zero. With count 5,
        // progress 0.5 is place 2.5, halfway between points 2 and 3.
        const int jolt = std::min(static_cast<int>(place), count - 1);
        return rest + Lerp(jolts[jolt], jolts[jolt + 1], place - jolt);
    };
    // The empty target is a placeholder that the route never reads.
    return Along(BothAxes(object, LOCAL_POSITION, {}, seconds), route).SetEase(Ease::Linear);
}

// The points are world positions, and the object's own position becomes the first of them.
Tween Tween::Path(Ref<SceneObject> object, std::vector<Vec2> points, float seconds) {
    auto route = [points = std::move(points), line = std::optional<Polyline>()](Vec2 start, Vec2,
                                                                                float progress) mutable {
        // The start is known only once the tween runs, so the line is built on the first call and
        // the lambda is mutable to keep it. The points are moved out then, so this must happen
        // once; later calls ignore the start they are given.
        if (!line) {
            points.insert(points.begin(), start);
            line.emplace(std::move(points));
        }
        return line->PointAt(progress);
    };
    return Along(BothAxes(object, POSITION, {}, seconds), std::move(route));
}

// The element may be any component of the object or the object itself. The tween belongs to the
// object, not to the component passed in.
Tween Tween::AnchoredMove(Owner element, Vec2 to, float seconds) {
    return Tween(BothAxes(ObjectOf(element), ANCHORED_POSITION, to, seconds));
}

Tween Tween::AnchoredMoveX(Owner element, float to, float seconds) {
    return OneAxis(ObjectOf(element), ANCHORED_POSITION, X, to, seconds);
}

Tween Tween::AnchoredMoveY(Owner element, float to, float seconds) {
    return OneAxis(ObjectOf(element), ANCHORED_POSITION, Y, to, seconds);
}

Tween Tween::AnchoredJump(Owner element, Vec2 to, float height, int jumps, float seconds) {
    return InArcs(BothAxes(ObjectOf(element), ANCHORED_POSITION, to, seconds), height, jumps);
}

Tween Tween::SizeDelta(Owner element, Vec2 to, float seconds) {
    return Tween(BothAxes(ObjectOf(element), SIZE_DELTA, to, seconds));
}

// The getter returns the fixed start value, so nothing is read from the owner; it only serves as
// the tween's target.
Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Value(Owner owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Value(Owner owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

// A float setter is passed on as it is, while the Vec2 and Color overloads below wrap theirs to
// unpack the TweenValue.
Tween Tween::To(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Tween(Start(owner, std::move(get), std::move(set), to, seconds));
}

Tween Tween::To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return Tween(Start(owner, std::move(get), [set](TweenValue value) { set(value.AsVec2()); }, to, seconds));
}

Tween Tween::To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Tween(Start(owner, std::move(get), [set](TweenValue value) { set(value.AsColor()); }, to, seconds));
}

}  // namespace engine
