/*
 * Checks easing functions, single tweens, sequences and tweens authored in scene text by advancing
 * time and reading the object's values. Most tests share one object and a string of notes:
 * callbacks append a letter each, so the string shows which of them ran and in what order. Times
 * are chosen so that the expected positions can be worked out by hand. Each test gets a new
 * fixture, so tweens and notes do not carry over.
 */
#include "engine/tween/tween.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/bezier_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // The character '!' is used for callbacks that must not run, so it never belongs in an
    // expected string.
    Action Note(char what) {
        return {WholeRun(), [this, what] { notes += what; }};
    }
    float X() const { return object->LocalPosition().x; }
    // Linear, so that the distance covered is in proportion to the time; the default ease is
    // out-quad.
    Tween SlideTo(float x, float seconds) { return Tween::LocalMoveX(object, x, seconds).SetEase(Ease::Linear); }

    Ref<SceneObject> object = SceneObject::Create("Object");
    std::string notes;
};

// Awaiting a tween gives true when it completed and false when it was killed.
Task AwaitTween(Tween tween, Callback<bool> then) { then(co_await tween); }

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Eased(ease, 0), 0) << ToString(ease);
        EXPECT_EQ(Eased(ease, 1), 1) << ToString(ease);
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << ToString(ease);
    }
    // The back ease overshoots its end by a tenth at its highest, near 0.58. The third argument
    // sets the overshoot: by the usual formula, 20 at 0.4 gives 1 - 21 * 0.216 + 20 * 0.36, about
    // 3.66.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_GT(Eased(Ease::OutBack, 0.4f, 20), 3);
}

TEST(EaseTest, ACurvePassesThroughItsKeysAndNotBeyond) {
    const Curve curve({{0, 0}, {0.2f, 1.2f}, {0.5f, 1}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 1);
    // The key at 0.2 is the highest point, so a smooth curve through the keys must not swell above
    // it on either side. The extra 0.0001 is for rounding.
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(i / 100.0f), 1.2001f);
}

TEST(EaseTest, SmoothDampArrivesWithoutPassingAtAnySmoothTime) {
    for (const float smoothTime : {0.0f, 0.001f, 0.15f}) {
        float value = 0;
        // At this speed a single step of 1/60 second would cover about 8 units, far past the
        // target at 1.
        float velocity = 500;
        // The assignment inside the assertion feeds each result into the next step, and each of
        // the 120 is checked.
        for (int i = 0; i < 120; ++i) ASSERT_LE(value = SmoothDamp(value, 1, velocity, smoothTime, 1 / 60.0f), 1);
        EXPECT_NEAR(value, 1, 1e-3f);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEndsOnTime) {
    Tween::LocalMoveX(object, 6, 0.5f).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    // After 29 frames, or 0.483 seconds, the delay still runs, so the tween has not read its start
    // and will take the 2 set below.
    RunFrames(29);
    object->SetLocalX(2);
    EXPECT_EQ(notes, "");
    RunFrames(16);
    // Frame 45 is 0.75 seconds, half of the tween's own time: 2 + 0.75 * (6 - 2) = 5.
    EXPECT_NEAR(X(), 5, 1e-3f);  // out-quad is three quarters along at half time
    RunFrames(15);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndZeroLengthStillApplies) {
    SlideTo(10, 1);
    SlideTo(-3, 0).OnComplete(Note('c'));
    // Both tweens write x in this frame, the later one last. It does not replace the first, which
    // goes on alone and ends at 10.
    RunFrames();
    EXPECT_EQ(X(), -3);
    EXPECT_EQ(notes, "c");
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, LoopsCountLegs) {
    for (const auto [type, late, end] : {std::tuple{LoopType::Restart, 1.25f, 2.0f},
                                         {LoopType::Yoyo, 1.75f, 1.0f},
                                         {LoopType::Incremental, 2.25f, 3.0f}}) {
        notes.clear();
        object->SetLocalX(1);
        // Each leg lasts a second and moves by 1 from x = 1. After 1.25 seconds the second leg is
        // a quarter done: Restart is at 1 + 0.25, Yoyo on its way back at 2 - 0.25, Incremental at
        // 2 + 0.25. The last leg also reports its step, before the completion, hence "llc".
        SlideTo(1, 1).SetRelative().SetLoops(2, type).OnStepComplete(Note('l')).OnComplete(Note('c'));
        RunSeconds(1.25f);
        EXPECT_NEAR(X(), late, 1e-3f);
        RunSeconds(0.75f);
        EXPECT_EQ(X(), end);
        EXPECT_EQ(notes, "llc");
    }
}

TEST_F(TweenTest, FromAppliesAtOnce) {
    // Without an argument From turns the tween round: the given 0 becomes the start and the
    // present scale of 1 the end. The start is applied now, although the delay has yet to pass.
    Tween::Scale(object, 0, 1).SetDelay(1).From();
    SlideTo(4, 1).From(-4);
    EXPECT_EQ(object->LocalScale(), Vec2(0));
    EXPECT_EQ(X(), -4);
    RunSeconds(2);
    EXPECT_EQ(object->LocalScale(), Vec2(1));
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, KillingNeverCompletesAndIsSafeInACallback) {
    const auto sprite = object->AddComponent<Sprite>();
    Tween::Fade(sprite, 0, 1).OnComplete(Note('f'));
    // At 0.5 seconds this callback kills the scale tween, due to end in the same frame, so 'k' is
    // noted and not its completion. The slide is already completing, so its own OnKill stays
    // silent. The slide begun here ends at 0.75 seconds with 'n'. The fade targets the sprite, not
    // the object, and so lives on to note 'f' at 1.
    SlideTo(1, 0.5f).OnKill(Note('!')).OnComplete(object, [this] {
        Tween::Kill(object);
        Tween::KillId("alarm");
        SlideTo(2, 0.25f).OnComplete(Note('n'));
    });
    Tween::Scale(object, 2, 0.5f).OnComplete(Note('!')).OnKill(Note('k'));
    Tween::DelayedCall(0.6f, Note('!')).SetId("alarm");
    RunSeconds(1);
    EXPECT_EQ(notes, "knf");
    EXPECT_FALSE(Tween::IsTweening(object));
    // An empty handle accepts the same calls as a running tween.
    Tween().SetDelay(1).Kill();
}

TEST_F(TweenTest, RunsWhileInactiveAndEndsQuietlyWithItsTarget) {
    object->SetActive(false);
    const Tween tween = SlideTo(1, 1).OnComplete(Note('!')).OnKill(Note('!'));
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    // Losing the target ends the tween without OnComplete or OnKill, unlike Kill, which does call
    // OnKill.
    Destroy(object);
    RunSeconds(1);
    EXPECT_FALSE(tween);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, TheDelayedCallIgnoresTheTimeScaleButNotKillAll) {
    Time::SetScale(0);
    SlideTo(1, 0.5f).OnComplete(Note('!'));
    Tween::DelayedCall(1, Note('a'));
    Tween::DelayedCall(2, Note('!'));
    // At time scale 0 the slide stands still, while the first delayed call comes after one real
    // second. The second is still waiting when KillAll drops it.
    RunSeconds(1);
    Tween::KillAll();
    RunSeconds(2);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, AStepGoesOnAfterAKillAndIsToldOfIt) {
    const Callback<bool> then{WholeRun(), [this](bool completed) { notes += completed ? 'c' : 'k'; }};
    RunFor(WholeRun(), AwaitTween(SlideTo(1, 0.25f), then));
    RunFor(WholeRun(), AwaitTween(SlideTo(1, 9), then));
    RunSeconds(1);
    EXPECT_EQ(notes, "c");
    Tween::KillAll();
    // The frame gives the waiting step its chance to go on after the kill.
    RunFrames();
    EXPECT_EQ(notes, "ck");
}

TEST_F(TweenTest, ASequenceRepeatsItsDelayAndItsCalls) {
    // One round takes 3 seconds: 1 of delay, 1 of slide with the scaling beside it, and 1 of
    // interval. Counted from the start, a comes at 1, b at 1.5 and c at 2, then again at 4, 4.5
    // and 5, with the completion at 6.
    Sequence::Create(object)
        .AppendCallback(Note('a'))
        .Append(SlideTo(1, 1).OnComplete(Note('c')))
        .Join(Tween::Scale(object, 3, 0.5f))
        .AppendInterval(1)
        .InsertCallback(0.5f, Note('b'))
        .SetDelay(1)
        .SetLoops(2)
        .OnComplete(Note('.'));
    RunSeconds(3.9f);
    EXPECT_EQ(notes, "abc");
    // At 4.5 seconds the second round has slid for half a second, from 0 again.
    RunSeconds(0.6f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_NEAR(object->LocalScale().x, 3, 1e-3f);
    RunSeconds(1.5f);
    EXPECT_EQ(notes, "abcabc.");
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsWay) {
    object->SetLocalX(3);
    const Tween shake =
        Sequence::Create(object).Append(SlideTo(4, 0.1f)).Append(SlideTo(2, 0.1f)).SetLoops(2, LoopType::Yoyo);
    // The way back plays the last slide first, from 2 to 4, and then the first one from 4 to its
    // recorded start at 3.
    for (const float x : {4, 2, 4, 3}) {
        RunSeconds(0.1f);
        EXPECT_NEAR(X(), x, 1e-3f);
    }
    EXPECT_FALSE(shake);
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallGoesNoFurther) {
    // The sequence has the object as its target, so the kill in its first call ends it before the
    // next call, due at the same moment.
    Sequence::Create(object)
        .AppendCallback(object, [this] { Tween::Kill(object); })
        .AppendCallback(Note('!'))
        .OnComplete(Note('!'));
    RunFrames(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, JumpsTurnsShakesAndPaths) {
    // Two jumps of height 2 in one second: at 0.75 the second is at its top, three quarters of the
    // way along.
    Tween::Jump(object, {4, 0}, 2, 2, 1);
    Tween::Spin(object, 710, 1);
    RunSeconds(0.75f);
    EXPECT_NEAR(Distance(object->Position(), {3, 2}), 0, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(object->LocalRotation(), 710);

    // Unlike Spin, which keeps whole turns, this takes the shortest way: 710 degrees equal -10, so
    // half way to 0 is -5.
    Tween::LocalRotate(object, 0, 1).SetEase(Ease::Linear);
    Tween::Shake(object, 1, 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(object->LocalRotation(), -5, 1e-2f);
    EXPECT_NE(object->Position(), Vec2(4, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(object->Position(), Vec2(4, 0));

    // The path starts where the object is, at (4, 0), and runs at an even speed by length. Its
    // pieces are 1 and 3 long, so half the time covers 2: one up and one to the left.
    Tween::Path(object, {{4, 1}, {1, 1}}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(Distance(object->Position(), {3, 1}), 0, 1e-3f);
}

TEST_F(TweenTest, ReachesThePropertiesOfComponents) {
    const auto sprite = Make<Sprite>();
    const auto image = Make<Image>();
    const auto group = Make<CanvasGroup>();
    const auto skeleton = Make<SkeletonAnimation>();
    const auto camera = Make<Camera>();
    const auto source = Make<AudioSource>();
    Tween::Tint(sprite, Color::Black(), 1);
    Tween::MaterialFloat(sprite, "_Scale", 2, 1);
    Tween::Fade(image, 0.25f, 1);
    Tween::Fill(image, 0.5f, 1);
    Tween::AnchoredMove(image, {5, 6}, 1);
    Tween::SizeDelta(image->Object(), {7, 8}, 1);
    Tween::Fade(group, 0, 1);
    Tween::Fade(skeleton, 0.5f, 1);
    Tween::OrthoSize(camera, 2, 1);
    Tween::Volume(source, 0, 1);
    // Value hands each number to a function, for properties without a tween of their own.
    Tween::Value(object, 0, 9, 1, [this](float x) { object->SetX(x); });
    EXPECT_TRUE(Tween::IsTweening(image->Object()));
    // Exactly the length of the tweens; a finished tween leaves its end value itself, so the
    // comparisons can be exact.
    RunSeconds(1);
    EXPECT_EQ(sprite->color, Color::Black());
    EXPECT_EQ(sprite->material.GetFloat("_Scale"), 2);
    EXPECT_EQ(image->color, Color::White().WithAlpha(0.25f));
    EXPECT_EQ(image->fillAmount, 0.5f);
    EXPECT_EQ(image->GetRectTransform()->AnchoredPosition(), Vec2(5, 6));
    EXPECT_EQ(image->GetRectTransform()->SizeDelta(), Vec2(7, 8));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(skeleton->Alpha(), 0.5f);
    EXPECT_EQ(camera->orthographicSize, 2);
    EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(X(), 9);
}

TEST_F(TweenTest, AuthoredTweensAndPaths) {
    const auto sign = Build(R"(
position: [10, 0]
components:
  TweenAnimation: {property: Move, to: [0, 2], relative: true, loops: -1, ease: [[0, 0], [0.5, 1], [1, 1]]}
  BezierCurve: {points: [{at: [0, 0], handle: [0, 4]}, {at: [2, 0], handle: [0, -4]}]})");
    const auto curve = sign->GetComponent<BezierCurve>();
    // The second point's handle is mirrored on its incoming side, which gives the control points
    // (0, 0), (0, 4), (2, 4) and (2, 0). Their middle is (1, 3), and the object's position adds 10
    // to x.
    EXPECT_NEAR(Distance(curve->GetPointAt(0.5f), {11, 3}), 0, 1e-3f);
    // Beyond 1 the parameter is held at the end of the curve.
    EXPECT_EQ(curve->GetPointAt(7), Vec2(12, 0));
    // The ease keys reach 1 at half time and stay there, so the sign stands the full 2 above its
    // start.
    RunSeconds(0.6f);
    EXPECT_NEAR(Distance(sign->Position(), {10, 2}), 0, 1e-3f);
}

}  // namespace
