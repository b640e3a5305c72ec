/*
 * Writes small drawings and YAML skeletons through the bake fixture, then checks either the
 * reported errors or the pose that the baked data gives. Most tests share one doll and swap the
 * text of its last animation. Load expects a bake without errors before it reads the data, PoseOf
 * poses that data at one moment, and Pictures reduces the pose to picture names in draw order.
 * Putting a file again replaces it, so a test can go from a good project to a broken one.
 */
#include "bake/bake_fixture.h"
#include "engine/skeleton/pose.h"

namespace bake {
namespace {

using engine::SkeletonData;
using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonBakeTest : public BakeFixture {
protected:
    SkeletonBakeTest() {
        Put("shared.svg", "<svg fill='#000'/>");
        // The body is filled with the palette's coat, so it is baked per skin as doll/body@red and
        // doll/body@blue. The second group gives one circle four names, of which crest.blue shows
        // with the blue skin but not the red.
        Put("doll.svg", R"(<svg data-pivot="0 0"><palette id="red" coat="#f00"/><palette id="blue" coat="#00f"/>
            <g id="body"><circle r="9" fill="coat"/></g>
            <g id="eyes_open|eyes_shut|crest.blue|winter_body"><circle r="5"/></g></svg>)");
        Put("motions.anim.yaml", "motions: {lift: {amount: {x: linear 0 1}}}");
    }

    /// The doll with one animation, "test", written on line 10.
    void PutDoll(const std::string& lines) {
        // step lasts 1 s and test 2 s, so a test that uses step plays it twice. Both aside and
        // step take body.x to 100, which lets a result be read as a percentage.
        Put("doll.skeleton.yaml", R"(name: doll
skins: red blue
parts: {body: , eyes: {on: body, shows: eyes_open}, crest: body}
mix: 0
blink: eyes eyes_open eyes_shut
poses:
  aside: {body.x: 100, eyes: shut}
animations:
  step: {time: 1, body.x: linear 0 100, events: .5:tap}
  test: {time: 2, )" + lines + "}");
    }

    SkeletonData Load(const std::string& name = "doll") {
        EXPECT_EQ(Errors(), "");
        return SkeletonData::FromBytes(Baked(SkeletonData::FileOf(name)));
    }

    static engine::Pose PoseOf(const SkeletonData& data, float time, int skin = 0, double clock = 0) {
        const auto setup = engine::PartSetup::AtRest(data);
        const engine::PoseLayer layer{data.FindAnimation("test"), time};
        engine::Pose pose;
        pose.Begin(data, setup);
        pose.ApplyTrack({&layer, 1});
        pose.Finish(skin, clock);
        return pose;
    }

    static std::vector<std::string> Pictures(const engine::Pose& pose) {
        std::vector<std::string> names;
        for (const auto& piece : pose.Pieces()) names.push_back(piece.look->pictureName);
        return names;
    }
};

TEST_F(SkeletonBakeTest, LinesGiveTheValuesTheyRead) {
    // Keys without times spread evenly over the 2 s, so the third of five values is reached at 1
    // s. Plain values ease: a quarter of the way gives 3 * 0.0625 - 2 * 0.015625 = 0.156, hence
    // 15.6 of 100. With x4 a round takes 0.5 s, so 0.75 s is half way through the second. A used
    // step is at 50 in its second round at 1.5 s, and the animation's own 7 is added to it.
    const struct {
        const char* lines;
        float time;
        float pixels;
    } cases[] = {
        {"body.x: 0 40 -40 0 10", 1, -40},
        {"body.x: 0 100", 0.5f, 15.6f},
        {"body.x: 0 90 100 100", 1.7f, 100},  // never past a key
        {"body.x: 0 .5:10 20 75%:30", 1, 20},
        {"body.x: 0 100/in", 1, 25},
        {"body.x: step 0 100 0", 0.9f, 0},
        {"body.x: linear 0 100 x4", 0.75f, 50},
        {"body.x: linear 0 100 x4", 2, 100},
        {"body.x: 5 + wave 10 lag .25", 1, 15},
        {"body.x: linear 20 100 1..1.5", 0.5f, 20},
        {"body: lift 60 .5..1.5", 1, 30},
        {"aside: linear 0 1", 0.5f, 25},
        {"use: step, body.x: 7", 1.5f, 57},
        {"use: step, without: body", 1.5f, 0},
        {"use: [aside 0..1, step 1..2]", 1.25f, 25},
        {"-body.x: 30", 0, -30},
    };
    for (const auto& [lines, time, pixels] : cases) {
        PutDoll(lines);
        const SkeletonData doll = Load();
        EXPECT_NEAR(PoseOf(doll, time).BoneMatrix(doll.FindPart("body")).origin.x * 100, pixels, 0.1) << lines;
    }
}

TEST_F(SkeletonBakeTest, PicturesFollowSkinsWeightsDrawOrderAndBlinks) {
    // At 0.9 s aside weighs 0.45 and leaves the eyes open; at 1.5 s it weighs 0.75 and its shut
    // eyes show. The clock value 3.65 falls within a blink, which shuts them without the pose.
    PutDoll("aside: linear 0 1, body.over: 1.5:crest");
    const SkeletonData doll = Load();
    EXPECT_THAT(Pictures(PoseOf(doll, 0.9f)), ElementsAre("doll/body@red", "doll/eyes_open"));
    EXPECT_THAT(Pictures(PoseOf(doll, 0.9f, 0, 3.65)), ElementsAre("doll/body@red", "doll/eyes_shut"));
    EXPECT_THAT(Pictures(PoseOf(doll, 1.5f, 1)), ElementsAre("doll/eyes_shut", "doll/crest.blue", "doll/body@blue"));
}

TEST_F(SkeletonBakeTest, UsedAnimationsBringTheirEvents) {
    PutDoll("use: step, events: 1:middle");
    const SkeletonData doll = Load();
    std::vector<std::string> events;
    for (const auto& cue : doll.FindAnimation("test")->events)
        events.push_back(fmt::format("{} {}", cue.time, cue.name));
    EXPECT_THAT(events, ElementsAre("0.5 tap", "1 middle", "1.5 tap"));
}

TEST_F(SkeletonBakeTest, AnotherFoldersAdditionReachesEveryHeir) {
    PutDoll("body: 0");
    Put("winter.skeleton.yaml", "{name: winter, extends: doll, prefix: winter_, animations: {test: {use: sip}}}");
    Put("cafe/props.svg", "<svg><g id='cup'><circle r='5'/></g></svg>");
    Put("cafe/cafe.anim.yaml",
        "{for: doll, art: props.svg, parts: {hand: {under: eyes}}, animations: {sip: {time: 1, hand: cup}}}");
    // The body has a winter_ picture and uses it, while the eyes have none and fall back to the
    // plain name. The hand and sip were added for doll, yet winter gets both.
    EXPECT_THAT(Pictures(PoseOf(Load("winter"), 0)),
                ElementsAre("doll/winter_body", "cafe/props/cup", "doll/eyes_open"));

    Put("cafe/props.svg", "<svg><g id='mug'><circle r='5'/></g></svg>");
    // Both skeletons bake at once, and either may be the first to fail.
    EXPECT_THAT(Errors(), testing::ContainsRegex("cafe.anim.yaml:1: (doll|winter) has no picture"));
}

TEST_F(SkeletonBakeTest, MistakesNameTheirLine) {
    for (const auto& [lines, reason] : std::map<std::string, std::string>{
             {"tail: 5", "doll has no part, group or pose \"tail\""},
             {"eyes: cross", "doll has no picture \"eyes_cross\""},
             {"body.z: 5", "there is no channel \"z\""},
             {"body: 0 3:5", "the time 3 is outside"},
             {"body: 1:0 .5:5", "the times are out of order"},
             {"body: 0 5/bouncy", "there is no ease"},
             {"use: test", "an animation cannot use itself"},
         }) {
        PutDoll(lines);
        EXPECT_THAT(Errors(), HasSubstr("doll.skeleton.yaml:10: " + reason));
    }
    PutDoll("body: 0");
    Put("more.anim.yaml", "for: doll\n---\nfor: doll\nanimations: {step: {time: 1}}");
    EXPECT_THAT(Errors(), HasSubstr("more.anim.yaml:4: \"step\" is already defined at assets/doll.skeleton.yaml:9"));
}

}  // namespace
}  // namespace bake
