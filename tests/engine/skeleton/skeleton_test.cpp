/*
 * Bakes a small crane from SVG and YAML, plays it in a running engine and checks poses, callbacks
 * and track changes. The baking happens in a base class, so the assets are there before the engine
 * starts on the output folder. Callbacks append words to a list whose order the tests compare, and
 * the seat at the arm's tip shows the arm's angle and scale in one point. Frames last a sixtieth
 * of a second, so the counts of frames below are exact times.
 */
#include "bake/bake_fixture.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 100 pixels make one unit, and y points down in SVG: the arm's pivot at (0, -100) lies at (0, 1)
// in the world.
constexpr const char* DRAWING = R"(<svg>
<g id="post" data-pivot="0 0"><rect x="-10" y="-100" width="20" height="100"/></g>
<g id="arm" data-pivot="0 -100"><rect y="-110" width="100" height="20"/></g>
<g id="hat|cap"><circle cy="-100" r="10"/></g>
</svg>)";

// The seat rests at (1, 1). Halfway through lift the arm stands at 45 degrees, and at the end at
// 90, which brings the seat to (0, 2). A mix of 0 lets one animation replace another at once.
constexpr const char* SKELETONS = R"(
name: crane
mix: 0
parts: {post: , arm: post, seat: {on: arm, at: [100, -100]}, top: {on: post, shows: hat}}
animations:
  rest: {time: 1}
  lift: {time: 1, arm: linear 0 90, events: 0:go .5:half}
  dress: {time: 1, top: cap}
---
name: stump
parts: {post: }
animations: {rest: {time: 2}}
)";

/// A baked crane whose arm is one unit long, one unit above the ground.
struct BakedCrane {
    BakedCrane() {
        bake::WriteFile(folders.source / "shared.svg", "<svg fill='#000'/>");
        bake::WriteFile(folders.source / "crane.svg", DRAWING);
        bake::WriteFile(folders.source / "crane.skeleton.yaml", SKELETONS);
        EXPECT_THAT(bake::Bake(folders).errors, IsEmpty());
    }

    // Must stay ahead of folders, whose initialiser calls root.Path().
    bake::TemporaryFolder root;
    bake::Folders folders{root.Path() / "assets", root.Path() / "baked"};
};

// BakedCrane has to be the first base: bases are built in order, and EngineTest is given its
// output folder. It is also destroyed last, after the engine.
class SkeletonTest : private BakedCrane, public EngineTest {
protected:
    SkeletonTest() : EngineTest({.assetFolder = folders.output, .trace = true}) {}

    Action Note(std::string word) {
        return {WholeRun(), [this, word] { notes.push_back(word); }};
    }

    // The tolerance of 0.03 units is 3 pixels of the drawing.
    static void ExpectAt(Vec2 actual, Vec2 expected) {
        EXPECT_LT(Distance(actual, expected), 0.03f) << actual.x << ", " << actual.y;
    }

    Vec2 Seat() const { return crane->FindBone("seat").WorldPosition(); }

    // Built as a member's initialiser, thus after both bases, when the engine can already load the
    // baked data.
    Ref<SkeletonAnimation> crane =
        Build("{name: Crane, components: {SkeletonAnimation: {data: crane, animation: rest}}}")
            ->GetComponent<SkeletonAnimation>();
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, AOneShotCompletesOnceAndHoldsItsLastPose) {
    crane->SetAnimation(0, "lift", false).OnComplete(Note("done"));
    // Lift takes 60 frames; one frame short of that nothing may be reported.
    RunFrames(59);
    EXPECT_THAT(notes, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("done"));
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(crane->AnimationName(), "lift");
    ExpectAt(Seat(), {0, 2});
}

TEST_F(SkeletonTest, ALoopReportsEveryEventAndEveryEndEvenWithinOneFrame) {
    crane->SetAnimation(0, "lift", true)
        .SetTimeScale(105)
        .OnEvent({WholeRun(), [this](const std::string& name) { notes.push_back(name); }})
        .OnComplete(Note("end"));
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("go", "half", "end", "go", "half"));
}

TEST_F(SkeletonTest, AStartTimeSkipsEarlierEvents) {
    // The event at exactly the start time still fires, while the one at 0 is passed over. 30
    // frames then lead from 0.5 to the end.
    crane->SetAnimation(0, "lift", false).SetTrackTime(0.5f).OnEvent("go", Note("go")).OnEvent("half", Note("half"));
    RunFrames(30);
    EXPECT_THAT(notes, ElementsAre("half"));
    EXPECT_TRUE(crane->Current().IsComplete());
}

TEST_F(SkeletonTest, QueuedEntriesTakeOverAtTheEndOrEarlier) {
    // The interrupt callback already sees the new entry as the current one, so it notes "dress",
    // and does so before that entry's start is reported.
    crane->SetAnimation(0, "lift", false).OnComplete(Note("lifted")).OnInterrupt({WholeRun(), [this] {
                                                                                      notes.push_back(
                                                                                          crane->AnimationName());
                                                                                  }});
    crane->AddAnimation(0, "dress", false).OnStart(Note("start")).OnComplete(Note("cut short"));
    // The negative delay counts back from the end of dress: rest takes over after 0.75 seconds, 45
    // frames. Dress is thus never complete, and "cut short" is not noted.
    crane->AddAnimation(0, "rest", true, -0.25f);
    RunFrames(60);
    EXPECT_THAT(notes, ElementsAre("lifted", "dress", "start"));
    RunFrames(44);
    EXPECT_EQ(crane->AnimationName(), "dress");
    RunFrames(1);
    EXPECT_EQ(crane->AnimationName(), "rest");
    RunSeconds(1);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(SkeletonTest, SettingATrackFromItsOwnCallbackDropsTheEntryAndItsQueue) {
    // At this speed one frame covers about 1.67 seconds, so half and the end of lift fall into the
    // same frame. Swapping the data at half must still keep the end from being reported.
    const TrackEntry lift = crane->SetAnimation(0, "lift", false).SetTimeScale(100).OnComplete(Note("lifted"));
    lift.OnEvent("half", {WholeRun(), [this] { crane->SetData("stump"); }});
    crane->AddAnimation(0, "dress", false).OnStart(Note("dressed"));
    RunSeconds(3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_FALSE(lift);
    // The rest of the stump lasts 2 seconds, that of the crane 1.
    EXPECT_EQ(crane->Current().Duration(), 2);
}

TEST_F(SkeletonTest, APairsMixOutranksTheDefaultAndTheEmptyAnimationClearsTheTrack) {
    crane->SetDefaultMix(5);
    crane->SetMix("lift", "rest", 1);
    crane->SetAnimation(0, "lift", false);
    RunSeconds(1);
    crane->SetAnimation(0, "rest", true);
    RunFrames(30);
    // Half of the pair's one second has passed, so the arm is halfway from 90 back to 0. The
    // default of 5 seconds would have left it at 81 degrees.
    ExpectAt(Seat(), Vec2(0, 1) + Rotated({1, 0}, 45));

    crane->SetEmptyAnimation(0);
    RunFrames(1);
    EXPECT_FALSE(crane->Current());
    ExpectAt(Seat(), {1, 1});
}

TEST_F(SkeletonTest, WhatCodeSetsSurvivesAnimationsUntilTheSetupPose) {
    const Slot top = crane->FindSlot("top");
    top.SetAttachment("");
    crane->FindBone("arm").SetScale({2, 2});
    crane->SetAnimation(0, "dress", false);
    RunFrames(2);
    EXPECT_EQ(top.Attachment(), "cap");
    // Lift does not touch top, so the slot falls back to what code had set before dress covered
    // it.
    crane->SetAnimation(0, "lift", false);
    RunSeconds(1);
    EXPECT_EQ(top.Attachment(), "");
    // The arm is twice as long and upright: 1 + 2 = 3.
    ExpectAt(Seat(), {0, 3});

    // Undoes the scale and attachment set by code, while the arm keeps the 90 degrees of lift.
    crane->SetToSetupPose();
    EXPECT_EQ(top.Attachment(), "hat");
    ExpectAt(Seat(), {0, 2});
}

TEST_F(SkeletonTest, SwappingTheDataResetsEverythingEvenWhileInactive) {
    const Bone seat = crane->FindBone("seat");
    crane->Object()->SetActive(false);
    crane->SetAlpha(0.2f);
    crane->SetFlipX(true);
    // A failed swap leaves the old data in place, and with it the bone handle.
    EXPECT_FALSE(crane->SetData("nothing"));
    EXPECT_TRUE(seat);

    EXPECT_TRUE(crane->SetData("stump"));
    EXPECT_FALSE(seat);
    EXPECT_EQ(crane->Alpha(), 1);
    EXPECT_FALSE(crane->FlipX());
    // The stump is the post alone, 20 by 100 pixels or 0.2 by 1 units, with 0.02 more each way.
    ExpectAt(crane->LocalBounds().Size(), {0.22f, 1.02f});
}

TEST_F(SkeletonTest, MissingNamesAreLoggedAndChangeNothing) {
    // A missing animation still returns an entry that takes callbacks, so the chained call needs
    // no check.
    crane->SetAnimation(0, "fly", true).OnComplete(Note("flew"));
    crane->SetSkin("green");
    crane->SetAttachment("top", "wig");
    // Both names exist in the crane but not in the stump, which has neither lift nor a seat.
    Build(
        "{name: Bad, components: {SkeletonAnimation: {data: stump, animation: lift}},"
        " children: [{name: Seat, components: {BoneFollower: {bone: seat}}}]}");
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("\"fly\""), HasSubstr("\"green\""), HasSubstr("\"wig\""),
                                              HasSubstr("\"lift\""), HasSubstr("\"seat\"")));
    EXPECT_EQ(crane->AnimationName(), "rest");
    EXPECT_EQ(crane->FindSlot("top").Attachment(), "hat");
}

TEST_F(SkeletonTest, AFollowerInACopyRidesItsOwnMirroredBone) {
    const auto original = Build(R"({name: Toy, active: false, position: [5, 0], scale: 2,
        components: {SkeletonAnimation: {data: crane, animation: lift, flipX: true}},
        children: [{name: Seat, components: {BoneFollower: {bone: seat}}}]})");
    const auto copy = Instantiate(original);
    copy->SetActive(true);
    RunFrames(20);
    // After 20 frames the arm is at 30 degrees. Doubling puts its pivot at (5, 0) + (0, 2); the
    // flip turns its direction to (-2, 0) and its angle to -30.
    ExpectAt(copy->Child(0)->Position(), Vec2(5, 2) + Rotated({-2, 0}, -30));
    EXPECT_NEAR(copy->Child(0)->Rotation(), -30, 0.1);
}

TEST_F(SkeletonTest, TheUiTwinPlaysInPixels) {
    const Ref<SkeletonPlayer> twin =
        Build("{name: Twin, components: {SkeletonGraphic: {data: crane, animation: lift, loop: false}}}")
            ->GetComponent<SkeletonPlayer>();
    RunSeconds(1.1f);
    // The same pose as (0, 2) in the world, at 100 pixels to the unit. Without a loop, lift holds
    // it after its one second.
    ExpectAt(twin->FindBone("seat").Matrix().origin, {0, 200});
}

}  // namespace
}  // namespace engine
